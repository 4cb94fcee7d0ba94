/*
 * Builds the fonts of the design as ordered lists of family names, from which Qt takes the first
 * that is installed and has the character. The public functions differ only in their list and
 * style hint, and make() turns them into a QFont.
 */
#include "designfonts.h"

#include <QStringList>

#include "twips.h"

namespace zelmora::fonts {
namespace {

// CJK faces that cover what the Latin-first families lack; Qt falls back
// through the list character by character.
const QStringList kCjkSans = {
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Source Han Sans SC"), QStringLiteral("Droid Sans Fallback")};

// The hint matters only when none of the families is found. The size is set in pixels, so Qt does
// not rescale it by the screen's logical DPI.
QFont make(QStringList families, double points, QFont::StyleHint hint) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(twips::pointsToPixels(points));
    return font;
}

}  // namespace

QFont song(double points) {
    return make({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                 QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                 QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC")},
                points, QFont::Serif);
}

// The Chinese and English names denote the same face, since a system may list it under either.
QFont rounded(double points) {
    QStringList families = {QStringLiteral("幼圆"), QStringLiteral("YouYuan")};
    families += kCjkSans;
    return make(families, points, QFont::SansSerif);
}

QFont kai(double points) {
    return make({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi_GB2312"),
                 QStringLiteral("楷体"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                 QStringLiteral("AR PL KaitiM GB")},
                points, QFont::Serif);
}

QFont tahoma(double points) {
    QStringList families = {QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                            QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    // Appended last so that Latin letters and digits keep the faces above and only characters
    // missing there reach the CJK ones.
    families += kCjkSans;
    return make(families, points, QFont::SansSerif);
}

QFont windowDefault() { return song(9); }

}  // namespace zelmora::fonts
