#pragma once
// The main menu: start a game, the three dialogs, the home page, quit; and the credits ticker.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "screens/Ticker.h"

class QLabel;
class QPushButton;

namespace tavrix::screens {

class TForm2 : public QWidget {
public:
    TForm2();

    TTicker Ticker;
    QTimer Timer1;
    QLabel* Beg = nullptr;
    QPushButton* BName = nullptr;
    QPushButton* BConfig = nullptr;
    QPushButton* BRekord = nullptr;
    QPushButton* BHelp = nullptr;
    QPushButton* BExit = nullptr;
    QImage Background;  // what Im_menu shows, drawn once at creation

    void Timer1Timer();
    void BNameClick();
    void BConfigClick();
    void BRekordClick();
    void BHelpClick();
    void BExitClick();
    void Label1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TForm2* Form2;

// The stone texture with a column of skulls down each side, drawn through their masks.
QImage DrawMenuBackground(const QImage& texture, const QImage& skull, const QImage& mirrored, QSize size);

}  // namespace tavrix::screens
