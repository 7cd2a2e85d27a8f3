// Building the window's controls from the layout table.
#include "ui/accessibility.h"
#include "ui/layout.h"
#include "ui/tform1.h"

namespace {

QImage PictureOf(TPictureId id, const TPictures& pictures) {
    switch (id) {
        case TPictureId::Triangle: return pictures.Triangle;
        case TPictureId::Arrow: return pictures.Arrow;
        case TPictureId::Logo: return pictures.Logo;
        case TPictureId::None: break;
    }
    // Image3 and Image4 name no picture in the table, so they get a null image here;
    // DrawTensionProfile paints them through their canvas.
    return {};
}

void Apply(TPicture* picture, const TControlLayout& spec, const TPictures& pictures) {
    picture->SetPicture(PictureOf(spec.Picture, pictures));
    picture->SetAutoSize(spec.AutoSize);
}

void Apply(TLabel* label, const TControlLayout& spec, const TPictures&) {
    label->SetFont(spec.Font, spec.FontColor);
    label->SetTransparent(spec.Background == TBackground::Transparent);
    // Only a Window background follows kWindowLayout; the other two pass on the row's own Color.
    label->SetColor(spec.Background == TBackground::Window ? kWindowLayout.Color : spec.Color);
    label->SetCaption(QString::fromLatin1(spec.Caption));
}

void Apply(TShape* shape, const TControlLayout& spec, const TPictures&) {
    shape->SetShape(spec.Shape);
    shape->SetBrushColor(spec.Brush);
    shape->SetPenColor(spec.Pen);
}

}  // namespace

void TForm1::CreateControls(const TPictures& pictures) {
    for (const TControlLayout& spec : kControlLayout) {
        // The type of the field chooses the class: &TForm1::Image1 is a TPicture* TForm1::*, so
        // Control becomes TPicture and overload resolution picks the TPicture version of Apply.
        std::visit(
            [&](auto field) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
                // client_ must exist by now: as the Qt parent it owns the control and deletes it.
                auto* control = new Control(client_);
                control->setObjectName(QString::fromLatin1(spec.Name));
                control->setGeometry(spec.Left, spec.Top, spec.Width, spec.Height);
                // Must follow setGeometry: a label sizes itself to its caption, and the table's
                // size set afterwards would undo that.
                Apply(control, spec, pictures);
                control->SetCursor(spec.Cursor);
                control->setVisible(spec.Visible);
                SetReadableName(control, spec.ReadableName);
                this->*field = control;
                controls_.push_back(control);
            },
            spec.Field);
    }
}
