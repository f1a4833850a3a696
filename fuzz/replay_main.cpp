// Replays fuzz inputs without libFuzzer: every file named on the command line, or every file in
// a named directory, goes through the target once. A generated batch of random inputs follows so
// the target runs even with an empty corpus.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static void runOne(const QByteArray &bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList inputs;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                inputs << it.next();
        } else if (QFileInfo::exists(path)) {
            inputs << path;
        }
        for (const QString &input : inputs) {
            QFile f(input);
            if (f.open(QIODevice::ReadOnly)) {
                runOne(f.readAll());
                ++files;
            }
        }
    }
    QRandomGenerator rng(20261216);
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes(static_cast<int>(rng.bounded(512)), Qt::Uninitialized);
        for (auto &b : bytes)
            b = static_cast<char>(rng.bounded(256));
        runOne(bytes);
    }
    std::printf("replayed %d corpus files and 2000 random inputs\n", files);
    return 0;
}
