// The main window: the texture triangle, the results panel, the soil column,
// the tension table and drainage chart, and the two web links.
//
// The road of a press on the triangle picture (Image1MouseDown):
//   IsInTriangle (outside: nothing changes) -> marker Shape2 centred on the
//   pixel -> TextureAt -> clay, sand and silt labels along the edges ->
//   ComputeSoilWater -> DrawTensionProfile (Image3 table, Image4 chart) ->
//   window title -> ShowResults (percentages, soil column, drainage) ->
//   snapshot of the client area onto the clipboard.
// Presses on the marker or a texture label are taken by those controls and do
// nothing. An error in a stage ends the press and is shown in a message box;
// what was done stays, and the next press runs the whole road again.
#pragma once

#include <QScrollArea>
#include <functional>
#include <vector>

#include "model/extended.h"
#include "model/soilwater.h"
#include "model/texture.h"
#include "ui/controls.h"
#include "ui/mouse_routing.h"
#include "ui/pictures.h"

class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    explicit TForm1(const TPictures& pictures, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, owned by the client area for the window's whole life.
    TPicture* Image1 = nullptr;
    TLabel* LabArcilla = nullptr;
    TLabel* LabArena = nullptr;
    TLabel* LabLimo = nullptr;
    TLabel* LabCC = nullptr;
    TLabel* LabMP = nullptr;
    TLabel* LabAU = nullptr;
    TLabel* LabSat = nullptr;
    TLabel* LabVP = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* ShapeSAT = nullptr;
    TShape* ShapeCC = nullptr;
    TShape* ShapeMP = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* LabLitAU = nullptr;
    TPicture* Image2 = nullptr;
    TLabel* LabDorvan = nullptr;
    TPicture* Image3 = nullptr;
    TLabel* Titulos = nullptr;
    TPicture* Image4 = nullptr;
    TShape* Shape2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape5 = nullptr;
    TShape* Shape6 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* LabTiemPerco = nullptr;
    TLabel* Label13 = nullptr;
    TPicture* Kavro_logo = nullptr;

    // Event handlers, wired to the controls by the constructor.
    void Image1MouseDown(TControl* Sender, const TMouseArgs& Args);
    void LabDorvanClick(TControl* Sender);
    void Kavro_logoClick(TControl* Sender);
    void Kavro_logoMouseMove(TControl* Sender, const TMouseArgs& Args);

    // Results stages of a press.
    void DrawTensionProfile(const texwater::TSoilWaterProps& Props);
    void ShowResults(const texwater::TSoilWaterProps& Props);

    // The client area (parent of every control) and its picture as painted
    // from the controls, the size of the visible client area.
    QWidget* ClientArea() const { return client_; }
    QImage Snapshot();

    // Decimal separator of the user's regional settings.
    char DecimalSeparator() const { return decimalSeparator_; }

    // Seams: where the snapshot goes (default: the system clipboard) and how
    // an error of a press is shown (default: a message box). A sink may throw
    // to report failure.
    std::function<void(const QImage&)> ClipboardSink;
    std::function<void(const QString&)> ErrorReporter;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateControls(const TPictures& pictures);
    void WireHandlers();
    void UpdateScrollRange();
    void FitOuterFrame();
    void PlaceTextureLabels(int Y, const texwater::TSoilTexture& texture);
    void CopySnapshotToClipboard();
    QString Text(texwater::Extended value) const;

    QWidget* client_ = nullptr;
    TMouseRouter* mouseRouter_ = nullptr;
    std::vector<TControl*> controls_;  // creation order
    char decimalSeparator_ = '.';
    bool outerFrameFitted_ = false;
};

// Separator character for the given regional settings: one ASCII character,
// "." where they give none usable.
char DecimalSeparatorOf(const class QLocale& locale);

// The application's main window: the first TForm1 created, while it lives.
extern TForm1* Form1;
