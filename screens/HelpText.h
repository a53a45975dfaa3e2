#pragma once
#include <QStringList>

namespace tavrix::screens {

// The help dialog's text, line by line.
QStringList HelpLines();

}  // namespace tavrix::screens
