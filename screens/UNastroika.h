// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings dialog: paces and difficulty of the next game, sound and music. Its controls are
// the settings: a new game reads them when it starts.

#include <QDialog>

#include <memory>

#include "audio/MusicControl.h"
#include "core/Game.h"
#include "screens/Scale.h"

class QCheckBox;
class QRadioButton;

namespace tavrix::audio {
class TMusicPlayer;
}  // namespace tavrix::audio

namespace tavrix::screens {

class TFNastroika : public QDialog {
public:
    // The music player is the dialog's hidden media player; the dialog starts it at creation with
    // the tune of `muzikFolder`.
    TFNastroika(std::unique_ptr<audio::TMusicPlayer> muzik, const QString& muzikFolder, const TScale& scale = TScale());
    ~TFNastroika() override;

    // The window's size as designed, frame included.
    static QSize DesignSize();

    // The paces and difficulty as the radio buttons stand now.
    core::TGameSettings GameSettings() const;

    void FormCreate();
    void CheckZvukClick();
    void CheckMuzClick();
    void Button1Click();

private:
    QRadioButton* IM = nullptr;
    QRadioButton* IS = nullptr;
    QRadioButton* IB = nullptr;
    QRadioButton* VM = nullptr;
    QRadioButton* VS = nullptr;
    QRadioButton* VB = nullptr;
    QRadioButton* S1 = nullptr;
    QCheckBox* CheckZvuk = nullptr;
    QCheckBox* CheckMuz = nullptr;

    std::unique_ptr<audio::TMusicPlayer> Muzik;
    audio::TMusicControl Music;
};

}  // namespace tavrix::screens
