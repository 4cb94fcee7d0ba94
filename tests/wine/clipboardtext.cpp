// Prints the text on the X11 clipboard as UTF-8, exactly, for the run of the
// Windows calculator under Wine: what it copies is read from outside Wine,
// as another Linux program would paste it.
//   zelmora_clipboardtext
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    if (text.isEmpty()) {
        std::fprintf(stderr, "zelmora_clipboardtext: the clipboard holds no text\n");
        return 1;
    }
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
