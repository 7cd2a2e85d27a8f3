/*
 * Recomputes what a press should show from the pixel alone and compares it with the live form.
 * PressMismatches passes one TChecker through the texture, result and title checks, and each
 * failed comparison adds a line, so one call reports everything that differs. Expected positions
 * of the marker and texture labels are relative to Image1's current geometry, while the bars are
 * measured from a fixed base line.
 */
#include "press_model.h"

#include <QFontMetrics>
#include <QStringList>

#include "model/numbertext.h"
#include "model/soilwater.h"
#include "model/texture.h"
#include "ui/tform1.h"

using texwater::Extended;
using texwater::RoundHalfEven;

namespace {

class TChecker {
public:
    void Check(const QString& what, const QVariant& expected, const QVariant& actual) {
        if (expected != actual) {
            lines_ << QStringLiteral("%1: expected %2, got %3")
                          .arg(what, expected.toString(), actual.toString());
        }
    }
    // Rectangles need their own formatter because QVariant::toString() gives an empty string for a
    // QRect.
    void CheckRect(const QString& what, const QRect& expected, const QRect& actual) {
        if (expected == actual) return;
        const auto text = [](const QRect& r) {
            return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        lines_ << QStringLiteral("%1: expected %2, got %3").arg(what, text(expected), text(actual));
    }
    QString Result() const { return lines_.join('\n'); }

private:
    QStringList lines_;
};

// A label's bounds for a caption: it sizes itself to the text in its font.
QRect LabelRect(const TLabel* label, int left, int top, const QString& caption) {
    const QFontMetrics metrics(label->font());
    return {left, top, metrics.horizontalAdvance(caption), metrics.height()};
}

// Rounding comes before formatting, so NumberText gets a whole percentage: 0.437 gives 43.7 and
// then 44.
QString Percent(Extended fraction, char separator) {
    const Extended shown = Extended(RoundHalfEven(100 * fraction));
    return QString::fromLatin1(texwater::NumberText(shown, separator)) + QStringLiteral(" %");
}

void CheckTexture(TChecker& c, const TForm1& f, QPoint p) {
    const QRect image = f.Image1->geometry();
    const texwater::TSoilTexture t = texwater::TextureAt(p.x(), p.y());
    // The 8 by 8 marker starts 4 pixels left of and above the press: pixel (184,200) puts its
    // corner at (180,196) within the picture.
    c.CheckRect("Shape2", QRect(image.left() + p.x() - 4, image.top() + p.y() - 4, 8, 8),
                f.Shape2->geometry());

    const QString clay = QString::number(t.Clay);
    c.Check("LabArcilla caption", clay, f.LabArcilla->Caption());
    c.CheckRect("LabArcilla", LabelRect(f.LabArcilla, image.left(), image.top() + p.y(), clay),
                f.LabArcilla->geometry());

    const QString sand = QString::number(t.Sand);
    // The top of 0 is provisional: moveBottom() shifts the rectangle and keeps its height.
    QRect arena = LabelRect(f.LabArena, image.left() + t.BaseX, 0, sand);
    arena.moveBottom(image.bottom());  // bottom edge on the picture's bottom edge
    c.Check("LabArena caption", sand, f.LabArena->Caption());
    c.CheckRect("LabArena", arena, f.LabArena->geometry());

    const QString silt = QString::number(t.Silt);
    // Silt 40 gives 34640 / 320, cut to 108, so the label's top is 128 pixels below the picture's.
    // The left of 0 is replaced by moveRight().
    QRect limo = LabelRect(f.LabLimo, 0, image.top() + 20 + (t.Silt * 866) / 320, silt);
    limo.moveRight(image.right());  // right edge on the picture's right edge
    c.Check("LabLimo caption", silt, f.LabLimo->Caption());
    c.CheckRect("LabLimo", limo, f.LabLimo->geometry());
}

void CheckBar(TChecker& c, const QString& name, const TShape* bar, double fraction) {
    // The bars grow upwards from y 520, with 120 pixels for a fraction of 1: 0.5 gives height 60
    // and top 460.
    const int height = static_cast<int>(RoundHalfEven(120 * Extended(fraction)));
    c.Check(name + " top", 520 - height, bar->Top());
    c.Check(name + " height", height, bar->Height());
}

void CheckResults(TChecker& c, const TForm1& f, QPoint p) {
    const texwater::TSoilTexture t = texwater::TextureAt(p.x(), p.y());
    const texwater::TSoilWaterProps props = texwater::ComputeSoilWater(t.Clay, t.Sand);
    // Taken from the form so that the expected captions follow the separator it uses.
    const char sep = f.DecimalSeparator();
    c.Check("LabSat", Percent(props.Saturation, sep), f.LabSat->Caption());
    c.Check("LabCC", Percent(props.FieldCapacity, sep), f.LabCC->Caption());
    c.Check("LabMP", Percent(props.WiltingPoint, sep), f.LabMP->Caption());
    c.Check("LabAU", Percent(props.AvailableWater, sep), f.LabAU->Caption());
    CheckBar(c, "ShapeSAT", f.ShapeSAT, props.Saturation);
    CheckBar(c, "ShapeCC", f.ShapeCC, props.FieldCapacity);
    CheckBar(c, "ShapeMP", f.ShapeMP, props.WiltingPoint);
}

}  // namespace

QString PressMismatches(const TForm1& form, QPoint pixel) {
    TChecker checker;
    CheckTexture(checker, form, pixel);
    CheckResults(checker, form, pixel);
    checker.Check("title", QStringLiteral(" Graphic on clip-board, ready to paste..."), form.windowTitle());
    return checker.Result();
}
