#include "ui/look/designfonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "ui/look/twips.h"

namespace zelmora::fonts {
namespace {

// The installed families, read once. Qt lists a family that more than one
// foundry makes as "Family [Foundry]"; only the family counts here.
const QSet<QString>& installedFamilies() {
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& entry : QFontDatabase::families()) {
            const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
            names.insert((foundry < 0 ? entry : entry.left(foundry)).toCaseFolded());
        }
        return names;
    }();
    return installed;
}

bool installed(const QString& family) {
    return installedFamilies().contains(family.toCaseFolded());
}

// Only the installed faces of the list, in their order. A family that is not
// installed costs Qt a system-wide fallback search before it moves on to the
// next one, a noticeable cost at start-up for each font, and ends on the
// same face the rest of the list names. With none of them installed the list
// stays whole, so the system's substitutes for those names still apply.
QStringList installedOnly(const QStringList& families) {
    QStringList found;
    for (const QString& family : families)
        if (installed(family)) found += family;
    return found.isEmpty() ? families : found;
}

QFont make(const QStringList& families, double points, QFont::StyleHint hint) {
    QFont font;
    font.setFamilies(installedOnly(families));
    font.setStyleHint(hint);
    font.setPixelSize(twips::pointsToPixels(points));
    return font;
}

// The windows' own font at another size.
QFont windowDefaultAt(double points) {
    QFont font = windowDefault();
    font.setPixelSize(twips::pointsToPixels(points));
    return font;
}

// The family of the face the platform's fallback draws CJK characters in
// the windows' own font from.
QString platformCjkFamily() {
    return QRawFont::fromFont(windowDefault(), QFontDatabase::SimplifiedChinese).familyName();
}

}  // namespace

// Drawn unhinted. The free Song faces carry no hinting of their own, so hinting
// them means FreeType's auto-hinter, which first analyses the whole CJK face
// before the first frame at display scale 1, to move a few captions by a
// fraction of a pixel. Above scale 1 Qt hints no face anyway.
QFont song(double points) {
    QFont font = make({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                       QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                       QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC")},
                      points, QFont::Serif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The first installed rounded face. Without one, the face the platform draws
// the windows' CJK characters with stands in, so one CJK face file serves
// every caption. Either is named alone: it covers the caption whole, and a
// font naming one family makes Qt search for fallbacks only if a character
// is missing.
QFont rounded(double points) {
    const QStringList families = {QStringLiteral("幼圆"), QStringLiteral("YouYuan")};
    const auto first = std::find_if(families.cbegin(), families.cend(), installed);
    const QString family = first != families.cend() ? *first : platformCjkFamily();
    if (family.isEmpty()) return windowDefaultAt(points);
    return make({family}, points, QFont::SansSerif);
}

QFont kai(double points) {
    return make({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi_GB2312"),
                 QStringLiteral("楷体"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                 QStringLiteral("AR PL KaitiM GB")},
                points, QFont::Serif);
}

// Tahoma was the system's UI face. Without it or Verdana, its near twin, the
// platform's UI face stands in. Neither has CJK characters: they come from
// the platform's CJK fallback, as for the windows' own font.
QFont tahoma(double points) {
    const QStringList families = {QStringLiteral("Tahoma"), QStringLiteral("Verdana")};
    if (std::none_of(families.cbegin(), families.cend(), installed)) return windowDefaultAt(points);
    return make(families, points, QFont::SansSerif);
}

// The application's font is the platform's UI font; only its size is the
// design's. Its family stays the only one named, so the platform's own
// fallback supplies the CJK characters, as for any other program.
QFont windowDefault() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(twips::pointsToPixels(9));
    return font;
}

}  // namespace zelmora::fonts
