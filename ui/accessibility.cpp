/*
 * Presents the window's controls to assistive technology through a Qt interface factory and one
 * interface class. Qt calls the factory with a class name, and the interface it gets back reads
 * caption and click handler from the live control on each query, so a later change to either shows
 * at once. The remaining functions store names, announce caption changes and word the
 * descriptions.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "model/texture_class.h"
#include "ui/controls.h"

namespace {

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
        // The handler receives the control itself, just as it does after a mouse click in
        // TControl.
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
    // Null tells Qt that this factory has no interface for the class, so it goes on looking
    // elsewhere.
    return nullptr;
}

}  // namespace

void InstallControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void SetReadableName(TControl* control, const char* readableName) {
    if (!readableName) return;  // a label with a fixed caption names itself
    const QString readable = QString::fromLatin1(readableName);
    // While a label has a caption, text() returns that instead of the name set below, so the
    // description keeps this text readable.
    if (qobject_cast<TLabel*>(control)) control->setAccessibleDescription(readable);
    control->setAccessibleName(readable);
}

void NotifyCaptionChanged(QWidget* label) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString TextureDescription(const texwater::TSoilTexture& texture) {
    // Silt takes no part in choosing the class; it is only printed.
    const std::string_view name = texwater::TextureClassName(texwater::TextureClassOf(texture.Clay, texture.Sand));
    return QStringLiteral("%1: clay %2 %, sand %3 %, silt %4 %")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
        .arg(texture.Clay)
        .arg(texture.Sand)
        .arg(texture.Silt);
}

QString TensionRowDescription(const QString& tension, const QString& water, const QString& air) {
    // One arg call fills all three markers at once, so a percent sign inside an argument is not
    // taken for a marker.
    return QStringLiteral("%1 kPa: water %2 %, air %3 %").arg(tension, water, air);
}
