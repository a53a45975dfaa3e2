#include "screens/UHelp.h"

#include <QPlainTextEdit>

#include "screens/Credits.h"
#include "screens/HelpText.h"
#include "screens/Panel.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

const QSize ClientSize(330, 468);
const QColor Silver(192, 192, 192);

TLinkLabel* MakeLink(QWidget* parent, const QString& caption, int left, int top, std::function<void()> onClick)
{
    auto* link = new TLinkLabel(parent, std::move(onClick));
    link->setText(caption);
    StyleLabel(link, {GameFont(TTypeface::ComicSansMs, 11, Bold | Underline), QColor(0, 0, 255)});
    link->setGeometry(left, top, link->sizeHint().width(), 16);
    return link;
}

}  // namespace

Qt::WindowFlags CloseBoxDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

TFHelp::TFHelp() : QDialog(nullptr, CloseBoxDialogFlags())
{
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(ClientSize);
    FillBackground(this, Silver);
    CentreOnScreen(this);

    MakeLabel(this, QStringLiteral("TAVRIX"), {0, 0, ClientSize.width(), 51},
              {GameFont(TTypeface::ComicSansMs, 37, Bold), palette().color(QPalette::WindowText), Qt::AlignCenter});
    auto* panel1 = new TPanel(this, {Silver, TBevel::Raised});
    panel1->setGeometry(0, 51, ClientSize.width(), 374);

    auto* memo1 = new QPlainTextEdit(panel1);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setGeometry(1, 1, 328, 372);
    memo1->setFrameStyle(QFrame::NoFrame);
    memo1->setFont(GameFont(TTypeface::ComicSansMs, 11));
    QPalette memo = memo1->palette();
    memo.setColor(QPalette::Base, Silver);
    memo.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    memo1->setPalette(memo);
    memo1->setReadOnly(true);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1->setPlainText(HelpLines().join(u'\n'));

    Label2 = MakeLink(this, QString::fromLatin1(HomePageAddress), 104, 430, [this] { Label2Click(); });
    Label3 = MakeLink(this, QString::fromLatin1(ContactMailAddress), 120, 448, [this] { Label3Click(); });
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    // The links are centred in the dialog whatever width the stand-in typeface gives them.
    Label2->move((ClientSize.width() - Label2->width()) / 2, 430);
    Label3->move((ClientSize.width() - Label3->width()) / 2, 448);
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
