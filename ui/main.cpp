// kannenspiel: the three-can pouring puzzle in one fixed-size window. It takes no command line.

#include "ApplicationIcon.h"
#include "QtTranslations.h"
#include "Tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    nameApplication();
    installQtTranslations();

    Tform1 form1;
    form1.show();
    return QApplication::exec();
}
