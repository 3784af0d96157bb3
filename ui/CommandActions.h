#pragma once
// A face's menu entries and buttons set from the form's commands: each action the state of its
// command, enabled or not, and a checkable one on or off.

#include "FormCommands.h"
#include "KannenForm.h"

#include <QAction>
#include <initializer_list>

struct CommandAction
{
    QAction *action;
    Command command;
};

// Sets each action of `table` from `form`. A switch turned here toggles as a click would; its
// handler then finds the form as it asks for it.
inline void showCommands(const KannenForm &form, std::initializer_list<CommandAction> table)
{
    for (const auto &[action, command] : table) {
        const CommandState state = form.command(command);
        action->setEnabled(state.enabled);
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
    }
}
