// The window's modes, "Kürzeste Wege", "Entfernungen" and "Selbst umfüllen": the form switches
// them, the window shows its menu entries and the game's controls.

#include "Tform1.h"

#include "GameMode.h"

#include <QAction>

void Tform1::setShortestWays(bool on)
{
    if (on == m_form.isShortestWays())
        return;
    act([on](KannenForm &form) { form.setShortestWays(on); });
    // Refused while the game runs: the entry shows the kind kept.
    m_shortestWaysAction->setChecked(m_form.isShortestWays());
}

void Tform1::setDistanceMap(bool on)
{
    if (on != m_form.isDistanceMap())
        act([on](KannenForm &form) { form.setDistanceMap(on); });
}

void Tform1::setGameMode(bool on)
{
    if (on)
        m_game->enter();
    else
        m_game->leave();
    m_game->toggleAction()->setChecked(m_form.isGameMode());
}
