// Probe of the LeakSanitizer suppression file, run by CTest in an AddressSanitizer build only.
// It makes a texture factory from an image, as code of ours may, and loses it: the run must
// report the leak. Qt Quick's own image items leave such textures behind at exit, and a
// suppression that names the image or texture calls themselves hides this leak of ours too.
#include <QGuiApplication>
#include <QImage>
#include <QQuickTextureFactory>

#include <cstdio>

namespace {

QQuickTextureFactory *volatile g_factory = nullptr;

__attribute__((noinline)) void makeAndLoseFactory()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    g_factory = QQuickTextureFactory::textureFactoryForImage(image);
    std::printf("made a texture factory of %d bytes\n", g_factory->textureByteCount());
    std::fflush(stdout); // a run that finds the leak ends without flushing
    g_factory = nullptr; // nothing deletes it
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    makeAndLoseFactory();
    return 0;
}
