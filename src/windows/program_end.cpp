#include "program_end.h"

#include <QApplication>
#include <QWidget>

namespace brimwold {

void end_program()
{
    static bool ending = false;
    if (ending) return; // closing the main window calls back here
    ending = true;
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    QCoreApplication::quit();
    ending = false;
}

} // namespace brimwold
