// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UHelp.h"

#include <QPlainTextEdit>

#include "screens/Credits.h"
#include "screens/HelpText.h"
#include "screens/Panel.h"
#include "screens/ScaledStyle.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

// Lays out the help dialog at a given scale: a title on top, a bevelled panel with the scrolling
// read-only text, and two links under it. The constructor builds all of it once, from coordinates
// in a 330 by 468 client area that the scale turns into pixels. A click on a link runs a handler
// that makes a URL from the link's own caption and hands it to OpenWithDesktop.
const QSize ClientSize(330, 468);
const QColor Silver(192, 192, 192);

// A link centred in the dialog whatever width the stand-in typeface gives it.
TLinkLabel* MakeLink(QWidget* parent, const QString& caption, int top, const TScale& scale,
                     std::function<void()> onClick)
{
    auto* link = new TLinkLabel(parent, std::move(onClick));
    link->setText(caption);
    StyleLabel(link, {scale.Font(TTypeface::ComicSansMs, 11, Bold | Underline), QColor(0, 0, 255)});
    // The font has to be set by now, since sizeHint measures the caption in it. At a scale of 1 a
    // caption 130 pixels wide starts at (330 - 130) / 2 = 100; one wider than the dialog gets a
    // negative start and is cut equally on both sides.
    const int width = link->sizeHint().width();
    link->setGeometry((scale.Pixels(ClientSize.width()) - width) / 2, scale.Pixels(top), width, scale.Pixels(16));
    return link;
}

}  // namespace

Qt::WindowFlags CloseBoxDialogFlags()
{
    // CustomizeWindowHint turns off the default title bar hints, so only the ones named here
    // apply.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

QSize TFHelp::DesignSize()
{
    return ClientSize;
}

TFHelp::TFHelp(const TScale& scale) : QDialog(nullptr, CloseBoxDialogFlags())
{
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(scale.Size(ClientSize));
    FillBackground(this, Silver);

    MakeLabel(this, QStringLiteral("TAVRIX"), scale.Rect({0, 0, ClientSize.width(), 51}),
              {scale.Font(TTypeface::ComicSansMs, 37, Bold), palette().color(QPalette::WindowText), Qt::AlignCenter});
    const int bevel = scale.LineWidth(1);
    auto* panel1 = new TPanel(this, {Silver, TBevel::Raised, TBevel::None, bevel});
    panel1->setGeometry(scale.Rect({0, 51, ClientSize.width(), 374}));

    auto* memo1 = new QPlainTextEdit(panel1);
    memo1->setObjectName(QStringLiteral("Memo1"));
    // Inset by the bevel's width, or the text would cover the panel's raised edge.
    memo1->setGeometry(panel1->rect().adjusted(bevel, bevel, -bevel, -bevel));
    memo1->setFrameStyle(QFrame::NoFrame);
    memo1->setFont(scale.Font(TTypeface::ComicSansMs, 11));
    QPalette memo = memo1->palette();
    memo.setColor(QPalette::Base, Silver);
    memo.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    memo1->setPalette(memo);
    memo1->setReadOnly(true);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1->setPlainText(HelpLines().join(u'\n'));

    // These captions must stay bare addresses: the click handlers read them back and put the
    // scheme in front.
    Label2 = MakeLink(this, QString::fromLatin1(HomePageAddress), 430, scale, [this] { Label2Click(); });
    Label3 = MakeLink(this, QString::fromLatin1(ContactMailAddress), 448, scale, [this] { Label3Click(); });
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    ApplyScaledStyle(this, scale);
}

void TFHelp::Label2Click()
{
    OpenWithDesktop(QStringLiteral("http://") + Label2->text());
}

void TFHelp::Label3Click()
{
    OpenWithDesktop(QStringLiteral("mailto:") + Label3->text());
}

}  // namespace tavrix::screens
