#include "platform/ui/port_completion.h"

#include "platform/language/language.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QSerialPortInfo>
#include <QStandardItemModel>

namespace platform::ui {

namespace {

// What completion matches and inserts: the name as the list has it, or the whole path, which a
// text that starts as a path is completed by.
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kPathRole = Qt::UserRole + 2;

// Said of a /dev/serial/by-id link: the name that stays the same whichever port the device is on.
constexpr const char* kStableName = QT_TRANSLATE_NOOP("Sorvane", "stable name");

PortLister& Lister() {
    static PortLister lister;
    return lister;
}

QList<PortChoice> SystemPorts() {
    QList<PortChoice> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString about = info.description();
        if (!info.manufacturer().isEmpty())
            about += (about.isEmpty() ? "" : " - ") + info.manufacturer();
        ports.append({info.portName(), about, info.systemLocation()});
    }
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        ports.append({link.absoluteFilePath(), platform::language::Tr(kStableName),
                      link.absoluteFilePath()});
    return ports;
}

QString PathOf(const PortChoice& port) {
    if (!port.path.isEmpty())
        return port.path;
    return port.name.startsWith(QLatin1Char('/')) ? port.name : QStringLiteral("/dev/") + port.name;
}

// Refreshes the completion list whenever the box gets the focus.
class CompletionRefresher : public QObject {
public:
    CompletionRefresher(QLineEdit* edit, QStandardItemModel* model)
        : QObject(edit), m_model(model) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            Fill();
        return false;
    }

public:
    void Fill() {
        m_model->clear();
        for (const PortChoice& port : ListPorts()) {
            auto* item = new QStandardItem(
                port.description.isEmpty() ? port.name : port.name + "    " + port.description);
            item->setData(port.name, kNameRole);
            item->setData(PathOf(port), kPathRole);
            m_model->appendRow(item);
        }
    }

private:
    QStandardItemModel* m_model;
};

} // namespace

PortLister SetPortLister(PortLister lister) {
    PortLister previous = std::move(Lister());
    Lister() = std::move(lister);
    return previous;
}

QList<PortChoice> ListPorts() {
    return Lister() ? Lister()() : SystemPorts();
}

void AttachPortCompletion(QWidget* widget) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit)
        return;
    auto* model = new QStandardItemModel(edit);
    auto* completer = new QCompleter(model, edit);
    completer->setCompletionRole(kNameRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    edit->setCompleter(completer);
    // Device names read left to right in every language, as the box they complete does: the
    // list stands under the box's start, its names at their start.
    completer->popup()->setLayoutDirection(Qt::LeftToRight);
    // Set before the completer looks at the new text (the box tells it after this signal).
    QObject::connect(edit, &QLineEdit::textEdited, completer, [completer](const QString& text) {
        completer->setCompletionRole(text.startsWith(QLatin1Char('/')) ? kPathRole : kNameRole);
    });
    auto* refresher = new CompletionRefresher(edit, model);
    refresher->Fill();
    edit->installEventFilter(refresher);
}

} // namespace platform::ui
