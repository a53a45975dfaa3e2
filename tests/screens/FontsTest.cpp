// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QToolTip>

#include <vector>

#include "screens/Fonts.h"
#include "screens/Ticker.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

struct TShownText {
    const QWidget* Widget;
    QFont Font;
    QString Text;
};

// Every text a window draws with its own font, shown or hidden: each is shown at some time.
std::vector<TShownText> TextsOfTheWindows()
{
    std::vector<TShownText> texts;
    const auto add = [&texts](const QWidget* widget, const QFont& font, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({widget, font, text});
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            const QFont font = widget->font();
            if (const auto* label = qobject_cast<QLabel*>(widget))
                add(widget, font, label->text());
            if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                add(widget, font, button->text());
            if (const auto* group = qobject_cast<QGroupBox*>(widget))
                add(widget, font, group->title());
            if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                add(widget, font, memo->toPlainText());
            if (const auto* box = qobject_cast<QLineEdit*>(widget))
                add(widget, font, box->text());
            if (const auto* panel = dynamic_cast<TPanel*>(widget))
                add(widget, font, panel->Caption());
            add(widget, QToolTip::font(), widget->toolTip());
        }
    }
    return texts;
}

// The characters of `text` that the face `font` really resolves to has no glyph for: they would be
// drawn in some other family. (QFontMetrics::inFontUcs4 cannot tell: it counts the fallbacks too.)
QString MissingCharacters(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (QChar::category(c) != QChar::Other_Control && !face.supportsCharacter(c) && !missing.contains(character))
            missing += character;
    }
    return missing;
}

bool IsGameTypeface(const QString& family)
{
    for (const TTypeface face :
         {TTypeface::ComicSansMs, TTypeface::Garamond, TTypeface::MsSansSerif, TTypeface::MsSerif})
        if (family == FamilyFor(face))
            return true;
    return false;
}

QString Describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 of %2, \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->window()->windowTitle(), text.left(40));
}

// Each character of `text` is in the face that `widget`'s font resolves to, and a game typeface
// resolves to itself, not to a substitute.
void ExpectDrawnInItsTypeface(const QWidget* widget, const QFont& font, const QString& text)
{
    EXPECT_EQ(MissingCharacters(font, text).toStdString(), "") << Describe(widget, text).toStdString();
    if (IsGameTypeface(font.family())) {
        EXPECT_EQ(QRawFont::fromFont(font).familyName().toStdString(), font.family().toStdString())
            << Describe(widget, text).toStdString();
    }
}

// Clicks "рекорды" and leaves the dialog at once.
void ShowRecordsDialog()
{
    QTimer::singleShot(0, FRek.get(), [] { FRek->reject(); });
    Form2->BRekordClick();
}

using TFontsTest = TWindowsTest;

}  // namespace

TEST_F(TFontsTest, EveryTextOfTheWindowsIsInTheTypefaceThatDrawsIt)
{
    StartWithRecords({QStringLiteral("Вася"), 12, 3456, QStringLiteral("Player 1"), 7, 8901});
    StartGame();
    ShowRecordsDialog();
    const std::vector<TShownText> texts = TextsOfTheWindows();
    ASSERT_GT(texts.size(), 40u);
    for (const TShownText& shown : texts)
        ExpectDrawnInItsTypeface(shown.Widget, shown.Font, shown.Text);
    // The ticker shows its text 41 characters at a time.
    const QLabel* beg = Child<QLabel>(Form2, "Beg");
    ExpectDrawnInItsTypeface(beg, beg->font(), Form2->Ticker().TickerText);
}

TEST_F(TFontsTest, TheNumbersAndWordsOfTheGameScreenAreInItsTypeface)
{
    const struct {
        const char* Label;
        const char* Text;
    } cases[] = {
        {"LLevel", "1234567890"}, {"LSchet", "0123456789"}, {"LLive", "9876543210"}, {"LLive", "-1"}, {"LLive", "хана"},
    };
    for (const auto& c : cases) {
        QLabel* label = Child<QLabel>(Form3, c.Label);
        label->setText(QString::fromUtf8(c.Text));
        ExpectDrawnInItsTypeface(label, label->font(), label->text());
    }
}

TEST_F(TFontsTest, RecordHoldersNamesAreInTheTypefaceOfTheRecordLines)
{
    // What a player may type: Latin, Cyrillic, digits and the signs of the records file's code page.
    const char* names[] = {"abcXYZ", "Вася Пупкин", "ЁЖИК-2003", "№1 «Ас» — ok!", "Ђђ Її Ґґ Ўў", "€ ™ © ® § ¶ … †"};
    for (const char* name : names) {
        const QString holder = QString::fromUtf8(name);
        StartWithRecords({holder, 3, 150, holder, 3, 150});
        ShowRecordsDialog();
        for (const char* line : {"S1", "S2"}) {
            const QLabel* shown = Child<QLabel>(FRek, line);
            EXPECT_TRUE(shown->text().contains(holder));
            ExpectDrawnInItsTypeface(shown, shown->font(), shown->text());
        }
    }
}

}  // namespace tavrix::screens
