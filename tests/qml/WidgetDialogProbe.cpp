#include "WidgetDialogProbe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>

namespace {

bool isPopup(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// A text as shown: "&&" stands for "&", a single "&" marks the mnemonic and is not drawn.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString nameOf(const QWidget *w)
{
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className())
           + (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

void textFindings(QWidget *w, QStringList &out)
{
    const QColor fg = w->palette().color(w->foregroundRole());
    const QColor bg = w->palette().color(w->backgroundRole());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return;
        const QString where = nameOf(w) + QStringLiteral(" \"") + label->text() + QStringLiteral("\"");
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        int needed = 0;
        int neededHeight = 0;
        if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            if (label->wordWrap())
                doc.setTextWidth(box.width());
            needed = qCeil(label->wordWrap() ? 0 : doc.idealWidth());
            neededHeight = qCeil(doc.size().height());
        } else {
            const QFontMetrics fm(label->font());
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect ink = fm.boundingRect(QRect(0, 0, label->wordWrap() ? box.width() : 100000, 100000),
                                              flags, shownText(label->text()));
            needed = label->wordWrap() ? 0 : ink.width();
            neededHeight = ink.height();
        }
        if (needed > box.width() + 1)
            out << where + QStringLiteral(" is cut: %1 of %2 wide").arg(box.width()).arg(needed);
        else if (neededHeight > box.height() + 1)
            out << where + QStringLiteral(" is cut: %1 of %2 high").arg(box.height()).arg(neededHeight);
        if (fg == bg)
            out << where + QStringLiteral(" is drawn in its background's colour ") + fg.name();
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        if (button->text().isEmpty())
            return;
        const QString where = nameOf(w) + QStringLiteral(" \"") + button->text() + QStringLiteral("\"");
        QStyleOptionButton option;
        option.initFrom(button);
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        int needed = QFontMetrics(button->font()).horizontalAdvance(shownText(button->text()));
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (needed > room + 1)
            out << where + QStringLiteral(" is cut: %1 of %2 wide").arg(room).arg(needed);
        if (fg == bg)
            out << where + QStringLiteral(" is drawn in its background's colour ") + fg.name();
    }
}

// The colour most of the pixels of `image` show: a window's background as a user sees it.
QColor dominantColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

} // namespace

QVariantList WidgetDialogProbe::shown() const
{
    QVariantList out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || isPopup(w))
            continue;
        out.append(QVariantMap{{"type", QString::fromLatin1(w->metaObject()->className())},
                               {"title", w->windowTitle()},
                               {"widget", QVariant::fromValue<QObject *>(w)},
                               {"dialog", qobject_cast<QDialog *>(w) != nullptr}});
    }
    return out;
}

QStringList WidgetDialogProbe::popups() const
{
    QStringList out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && isPopup(w))
            out << nameOf(w) + QStringLiteral(" ") + rectText(w->geometry());
    }
    return out;
}

bool WidgetDialogProbe::activate(QWidget *dialog)
{
    if (!dialog || !dialog->isVisible() || !dialog->windowHandle())
        return false;
    if (QApplication::activePopupWidget())
        return true; // the keyboard goes to the popup, as the window system sends it there
    dialog->activateWindow();
    dialog->windowHandle()->requestActivate();
    // The window that has the keyboard itself: a window counts as active while a transient child
    // of it has the keyboard, so the window a file dialog was opened from would pass, and an
    // Escape typed then would reach that window's own shortcuts instead of the dialog.
    QWindow *window = dialog->windowHandle();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 2000);
}

// Keys go to the window that has the keyboard: an open popup (the completer's list) while there
// is one, else the dialog; Qt routes them on from there as it routes the keyboard's.
static QWindow *keyboardWindow(QWidget *dialog)
{
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
        return popup->windowHandle();
    return dialog->windowHandle();
}

bool WidgetDialogProbe::typeIn(QObject *object, const QString &text, int key) const
{
    auto *dialog = qobject_cast<QWidget *>(object);
    if (!activate(dialog))
        return false;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false; // the test keyboard types ASCII
        QTest::keyClick(keyboardWindow(dialog), char(c.unicode()));
        QTest::qWait(20); // the completer looks the prefix up between keys
    }
    if (key != 0) {
        QTest::qWait(200);
        QTest::keyClick(keyboardWindow(dialog), Qt::Key(key));
    }
    return true;
}

bool WidgetDialogProbe::pressKey(QObject *object, int key, int modifiers) const
{
    auto *dialog = qobject_cast<QWidget *>(object);
    if (!activate(dialog))
        return false;
    QTest::keyClick(keyboardWindow(dialog), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    return true;
}

QString WidgetDialogProbe::fileNameField(QObject *object) const
{
    auto *dialog = qobject_cast<QWidget *>(object);
    auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    return edit ? edit->text() : QString();
}

QString WidgetDialogProbe::shownFolder(QObject *object) const
{
    auto *dialog = qobject_cast<QFileDialog *>(object);
    return dialog ? dialog->directory().absolutePath() : QString();
}

QStringList WidgetDialogProbe::findings(QObject *object, QObject *mainWindow, const QColor &background) const
{
    QStringList out;
    auto *dialog = qobject_cast<QWidget *>(object);
    auto *main = qobject_cast<QWindow *>(mainWindow);
    if (!dialog || !main || !main->screen())
        return {QStringLiteral("no dialog or no main window to check against")};
    const QRect area = main->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    if (dialog->windowHandle() && dialog->windowHandle()->screen() != main->screen())
        out << QStringLiteral("opens on another screen than the main window");
    if (!area.contains(frame))
        out << QStringLiteral("frame ") + rectText(frame) + QStringLiteral(" leaves the screen ") + rectText(area);
    // The title bar and its close button sit on the frame's top edge, the close at a corner.
    if (!area.contains(frame.topLeft()) || !area.contains(frame.topRight()))
        out << QStringLiteral("its title bar or close is off the screen");
    const QList<QWidget *> kids = dialog->findChildren<QWidget *>();
    for (QWidget *w : kids) {
        if (w->isVisibleTo(dialog) && w->width() > 0 && w->height() > 0)
            textFindings(w, out);
    }
    // A widget window left in Qt's own light colours in the dark theme (or the other way round).
    if (background.isValid()) {
        const QColor shown = dominantColour(dialog->grab().toImage());
        if (std::abs(shown.lightnessF() - background.lightnessF()) > 0.4)
            out << QStringLiteral("its background %1 does not follow the theme's %2").arg(shown.name(), background.name());
    }
    return out;
}

QStringList WidgetDialogProbe::untranslated(QObject *object, const QStringList &kept) const
{
    auto *dialog = qobject_cast<QWidget *>(object);
    if (!dialog)
        return {QStringLiteral("no dialog to check")};
    // The same letters the QML windows are checked for: CJK ideographs and full-width forms.
    static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
    QStringList out;
    const auto check = [&](const QString &where, const QString &text) {
        if (chinese.match(text).hasMatch() && !kept.contains(text))
            out << where + QStringLiteral(" \"") + text + QStringLiteral("\" is not translated");
    };
    check(QStringLiteral("the title"), dialog->windowTitle());
    const QList<QWidget *> kids = dialog->findChildren<QWidget *>();
    for (QWidget *w : kids) {
        if (!w->isVisibleTo(dialog))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            check(nameOf(w), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(nameOf(w), shownText(button->text()));
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            check(nameOf(w), box->title());
        else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()
                 && w->objectName() == QLatin1String("sidebar")) {
            // A file dialog's places (the computer, the home folder), which Qt names itself.
            for (int row = 0; row < view->model()->rowCount(); ++row)
                check(nameOf(w), view->model()->index(row, 0).data().toString());
        }
    }
    return out;
}

bool WidgetDialogProbe::closeWindow(QObject *object) const
{
    QPointer<QWidget> window = qobject_cast<QWidget *>(object);
    if (!window)
        return false;
    window->close();
    return QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 3000);
}

QString WidgetDialogProbe::colourAt(QObject *object, const QString &childClass, int x, int y) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && !childClass.isEmpty()) {
        QWidget *found = nullptr;
        for (QWidget *w : widget->findChildren<QWidget *>()) {
            if (w->inherits(childClass.toLatin1().constData())) {
                found = w;
                break;
            }
        }
        widget = found;
    }
    if (!widget)
        return {};
    const QImage shot = widget->grab().toImage();
    return shot.rect().contains(x, y) ? shot.pixelColor(x, y).name() : QString();
}

bool WidgetDialogProbe::grab(QObject *object, const QString &fileName) const
{
    auto *dialog = qobject_cast<QWidget *>(object);
    return dialog && dialog->grab().save(QDir::current().filePath(fileName));
}

bool WidgetDialogProbe::closeWithEscape(QObject *object) const
{
    QPointer<QWidget> dialog = qobject_cast<QWidget *>(object);
    if (!pressKey(object, Qt::Key_Escape))
        return false;
    const auto gone = [&dialog] { return !dialog || !dialog->isVisible(); };
    // A popup takes the first Escape and the dialog the next, as on the keyboard.
    if (!QTest::qWaitFor(gone, 500) && !pressKey(dialog, Qt::Key_Escape))
        return false;
    return QTest::qWaitFor([this, &gone] { return gone() && popups().isEmpty(); }, 3000);
}

QVariantMap WidgetDialogProbe::walkModalFrom(QObject *object, const QString &buttonText, QObject *mainWindow,
                                             const QString &fileName, const QColor &background) const
{
    QVariantMap out{{"opened", false}};
    auto *window = qobject_cast<QWidget *>(object);
    QToolButton *button = nullptr;
    for (QToolButton *b : window ? window->findChildren<QToolButton *>() : QList<QToolButton *>()) {
        if (b->isVisible() && b->text() == buttonText)
            button = b;
    }
    if (!button)
        return out;
    QTimer look;
    look.setInterval(50);
    int tries = 0;
    // Runs in the dialog's own event loop; the click below returns once the dialog is closed.
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == window) {
            if (++tries > 100) // 5 s: the button opened nothing
                look.stop();
            return;
        }
        look.stop();
        out.insert("opened", true);
        out.insert("type", QString::fromLatin1(modal->metaObject()->className()));
        out.insert("title", modal->windowTitle());
        out.insert("folder", shownFolder(modal));
        out.insert("findings", findings(modal, mainWindow, background));
        out.insert("grabbed", grab(modal, fileName));
        const bool closed = closeWithEscape(modal);
        out.insert("closed", closed);
        // Left open, it would hold the click (and the test) for good.
        if (auto *dialog = qobject_cast<QDialog *>(modal); !closed && dialog)
            dialog->reject();
    });
    look.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // A dialog that never opened leaves the timer to run out here; `opened` says so.
    if (!QTest::qWaitFor([&look] { return !look.isActive(); }, 6000))
        look.stop();
    return out;
}
