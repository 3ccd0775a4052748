#include "platform/ui/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <memory>

namespace {

QString& RegistryKey() {
    static QString key;
    return key;
}

QString& Application() {
    static QString application;
    return application;
}

// Text is UTF-8; bytes that are not (a string from elsewhere) are kept one character each.
QString StoredText(const CString& value) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(value);
    return utf8.hasError() ? QString::fromLatin1(value) : text;
}

QString Key(const char* section, const char* entry) {
    return QString::fromLatin1(section) + '/' + QString::fromLatin1(entry);
}

// The store held open by a batch (user interface thread only), and how deep the batches go.
std::unique_ptr<QSettings> g_batchStore;
int g_batchDepth = 0;

// The store: the batch's, or one opened anew. The path is found on every opening (not cached as
// QSettings' own native lookup is), so a change of XDG_CONFIG_HOME takes effect at once.
struct Store {
    std::unique_ptr<QSettings> owned;
    QSettings* operator->() const { return g_batchStore ? g_batchStore.get() : owned.get(); }
    QSettings& operator*() const { return *operator->(); }
    explicit operator bool() const { return g_batchStore || owned; }
};

Store OpenStore() {
    if (g_batchStore)
        return {};
    const QString path = platform::ui::ProfileFilePath();
    if (path.isEmpty())
        return {};
    return {std::make_unique<QSettings>(path, QSettings::IniFormat)};
}

// Written through at once, or with the batch's single write at its end.
BOOL Written(QSettings& store) {
    if (g_batchStore)
        return TRUE;
    store.sync();
    return store.status() == QSettings::NoError ? TRUE : FALSE;
}

} // namespace

namespace platform::ui {

void SetProfileLocation(const QString& registryKey, const QString& application) {
    RegistryKey() = registryKey;
    Application() = application;
}

ProfileBatch::ProfileBatch() {
    if (g_batchDepth++ == 0) {
        const QString path = ProfileFilePath();
        if (!path.isEmpty())
            g_batchStore = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

ProfileBatch::~ProfileBatch() {
    if (--g_batchDepth == 0 && g_batchStore) {
        g_batchStore->sync();
        g_batchStore.reset();
    }
}

QString ProfileFilePath() {
    if (RegistryKey().isEmpty() || Application().isEmpty())
        return {};
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + '/' + RegistryKey() + '/' + Application() + ".conf";
}

} // namespace platform::ui

namespace {
// The stored value, or an invalid one when it (or the store) is missing.
QVariant StoredValue(const char* section, const char* entry) {
    auto store = OpenStore();
    return store ? store->value(Key(section, entry)) : QVariant();
}
} // namespace

int GetProfileInt(const char* section, const char* entry, int defaultValue) {
    const QVariant value = StoredValue(section, entry);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    // A value is taken only when it fits in 4 bytes.
    if (!ok || number < -0x80000000LL || number > 0xFFFFFFFFLL)
        return defaultValue;
    return static_cast<int>(static_cast<std::uint32_t>(number));
}

CString GetProfileString(const char* section, const char* entry, const char* defaultValue) {
    const QVariant value = StoredValue(section, entry);
    if (!value.isValid())
        return defaultValue;
    if (value.typeId() == QMetaType::QStringList) // an unquoted "a, b" in a hand-edited file
        return value.toStringList().join(", ").toUtf8();
    return value.toString().toUtf8();
}

BOOL WriteProfileInt(const char* section, const char* entry, int value) {
    auto store = OpenStore();
    if (!store)
        return FALSE;
    store->setValue(Key(section, entry), value);
    return Written(*store);
}

BOOL WriteProfileString(const char* section, const char* entry, const CString& value) {
    auto store = OpenStore();
    if (!store)
        return FALSE;
    store->setValue(Key(section, entry), StoredText(value));
    return Written(*store);
}

BOOL DeleteProfileSection(const char* section) {
    auto store = OpenStore();
    if (!store)
        return FALSE;
    store->remove(QString::fromLatin1(section));
    return Written(*store);
}

BOOL DeleteProfileTree() {
    const QString path = platform::ui::ProfileFilePath();
    if (path.isEmpty())
        return FALSE;
    {
        QSettings store(path, QSettings::IniFormat);
        store.clear();
        store.sync();
    }
    QFile::remove(path);
    QDir().rmdir(QFileInfo(path).absolutePath());
    return TRUE;
}
