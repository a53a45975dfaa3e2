#pragma once
#include <QStringList>

// The help dialog's text, line by line.
QStringList HelpLines();
