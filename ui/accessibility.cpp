#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cstring>

#include "ui/controls.h"

namespace {

// Readable names by control name. A label shows its caption as its name and
// this text as its description; pictures and shapes have only this name.
struct TReadableName {
    const char* Control;
    const char* Name;
};

constexpr TReadableName kReadableNames[] = {
    {"Image1", "Soil texture triangle: press a point inside it"},
    {"Image2", "Drainage arrow"},
    {"Image3", "Tension table: tension in kPa, available water and air in percent"},
    {"Image4", "Drainage chart: available water left at each tension"},
    {"Kavro_logo", "Maker's logo: opens the maker's web page"},
    {"LabArcilla", "Clay, percent"},
    {"LabArena", "Sand, percent"},
    {"LabLimo", "Silt, percent"},
    {"LabSat", "Saturation"},
    {"LabCC", "Field capacity"},
    {"LabMP", "Wilting point"},
    {"LabAU", "Available water"},
    {"LabLitAU", "Available water in the soil column"},
    {"LabVP", "Drainage rate"},
    {"LabTiemPerco", "Drainage time"},
    {"LabDorvan", "Maker's web site"},
    {"Shape1", "Soil column, 30 cm deep and 1 m wide"},
    {"ShapeSAT", "Water at saturation"},
    {"ShapeCC", "Water at field capacity"},
    {"ShapeMP", "Water at the wilting point"},
    {"Shape2", "Marker of the pressed point"},
    {"Shape3", "Field capacity bar"},
    {"Shape4", "Saturation bar"},
    {"Shape5", "Wilting point bar"},
    {"Shape6", "Available water bar"},
};

QString ReadableNameOf(const QObject* control) {
    const QByteArray name = control->objectName().toLatin1();
    for (const TReadableName& entry : kReadableNames) {
        if (std::strcmp(entry.Control, name.constData()) == 0) return QString::fromLatin1(entry.Name);
    }
    return {};
}

class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(TControl* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QAccessible::Role role() const override {
        return Control()->OnClick ? QAccessible::Link : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        // A label reads as its caption; empty, as what it will show.
        const auto* label = qobject_cast<const TLabel*>(Control());
        if (kind == QAccessible::Name && label && !label->Caption().isEmpty()) return label->Caption();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return Control()->OnClick ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && Control()->OnClick) Control()->OnClick(Control());
    }

private:
    TControl* Control() const { return static_cast<TControl*>(widget()); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TLabel")) {
        return new TControlAccessible(static_cast<TLabel*>(object), QAccessible::StaticText);
    }
    if (className == QLatin1String("TPicture") || className == QLatin1String("TShape")) {
        return new TControlAccessible(static_cast<TControl*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

void Describe(TControl* control) {
    const QString readable = ReadableNameOf(control);
    if (readable.isEmpty()) return;  // a label with a fixed caption names itself
    if (qobject_cast<TLabel*>(control)) {
        control->setAccessibleDescription(readable);
    }
    control->setAccessibleName(readable);
}

}  // namespace

void MakeAccessible(QWidget* clientArea) {
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    (void)installed;
    for (TControl* control : clientArea->findChildren<TControl*>(Qt::FindDirectChildrenOnly)) {
        Describe(control);
    }
}

void NotifyCaptionChanged(QWidget* label) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
