#pragma once
// The splash window, shown first; it is the application's main window: closing it ends the program.

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace tavrix::screens {

class TFTavrix : public QWidget {
public:
    TFTavrix();

    // The two monster pictures, which the menu copies.
    QImage Image1Picture;
    QImage Image2Picture;
    QTimer Timer1;

    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TFTavrix* FTavrix;

// Closes the main window, which ends the program whether the window is shown or hidden.
void CloseMainWindow();

}  // namespace tavrix::screens
