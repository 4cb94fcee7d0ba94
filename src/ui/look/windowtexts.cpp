/*
 * Builds the texts that depend on an equation, a method or a box. The equation is joined in as it
 * stands, and staleHeading() extends staleAnswerName(), so the two wordings stay alike.
 */
#include "ui/look/windowtexts.h"

namespace zelmora::windowtexts {

QString stepsDescription(const QString& methodName) {
    // An empty name means the lines belong to no method but tell why a Compute failed.
    if (methodName.isEmpty()) return QStringLiteral("出错的原因");
    return QStringLiteral("用") + methodName + QStringLiteral("解方程的步骤，每行一步");
}

QString staleAnswer(const QString& equation) {
    return QStringLiteral("这是之前的方程 ") + equation +
           QStringLiteral(" 的答案，刚才计算的方程没有得出答案");
}

QString staleAnswerName(const QString& equation) {
    return QStringLiteral("上一个方程 ") + equation + QStringLiteral(" 的答案");
}

QString staleHeading(const QString& equation) {
    return staleAnswerName(equation) + QStringLiteral("：");
}

QString copyMessage(const QString& a, const QString& b, const QString& c, const QString& answer) {
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(40, QLatin1Char('-'));
    // The coefficients go in as typed, signs included: b = -2 reads "+ -2倍X".
    return QStringLiteral("一元二次方程： ") + a + QStringLiteral("倍X的平方 + ") + b +
           QStringLiteral("倍X + ") + c + crlf + QStringLiteral("的计算结果为：") + crlf + rule +
           crlf + answer + crlf + rule + crlf + QStringLiteral("已经复制到剪贴板。");
}

QString emptyBoxReason(char16_t letter, const QString& boxName) {
    // Both markers are filled in one pass, so a % in boxName is not taken for a marker.
    return QStringLiteral("%1 框是空的，请输入%2（整数或分数），或在一个框里输入整个方程")
        .arg(QChar(letter), boxName);
}

QString typedEquation(const QString& shown) { return QStringLiteral("方程：") + shown; }

}  // namespace zelmora::windowtexts
