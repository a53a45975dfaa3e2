// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A flat panel with the classic 3-D bevels: an optional sunken border, an outer and an inner bevel,
// and an optional caption centred on it.

#include <QColor>
#include <QString>
#include <QWidget>

namespace tavrix::screens {

enum class TBevel { None, Raised, Lowered };

struct TPanelLook {
    QColor Colour = Qt::black;
    TBevel Outer = TBevel::None;
    TBevel Inner = TBevel::None;
    int BevelWidth = 1;
    int BorderWidth = 0;        // plain colour between the bevels
    bool SunkenBorder = false;  // the single 3-D edge outside the bevels
    int EdgeWidth = 1;          // of each of the sunken edge's two lines
};

class TPanel : public QWidget {
public:
    TPanel(QWidget* parent, const TPanelLook& look, const QString& caption = {});

    const QString& Caption() const { return CaptionText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPanelLook Look;
    QString CaptionText;
};

}  // namespace tavrix::screens
