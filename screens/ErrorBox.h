// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard error box in the game's own look: the application's title as caption, the error
// icon, the text in the game's face at the front end's scale, and a button "Ок" of its own.

#include <QMessageBox>
#include <QPointer>

#include "screens/Scale.h"

class QScreen;

namespace tavrix::screens {

class TErrorBox : public QMessageBox {
public:
    // Centred over `parent` when one is given, else on `screen`.
    TErrorBox(const QString& text, QWidget* parent, const TScale& scale, QScreen* screen);

    QPushButton* OkButton() const { return Ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Widen();

    QPushButton* Ok = nullptr;
    double Multiplier = 1;
    QPointer<QScreen> Screen;
};

}  // namespace tavrix::screens
