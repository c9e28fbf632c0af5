/*
 * Joins the selection window, which draws and takes keys, to LotePosicion, which holds the grid
 * and the decisions. The constructor gives the window its rules and the grid, and the overrides in
 * the header send buttons back to LotePosicion. Refresca must follow a change of the texts, since
 * the window shows what it is handed.
 */
#include "articles/widgets/FrmLoteyPosicion.h"

#include <QPushButton>

#include "platform/ui/Colores.h"
#include "platform/ui/widgets/ColoresQt.h"

namespace articles {

FrmLoteyPosicion::FrmLoteyPosicion(QWidget* parent) : VentanaSeleccion(parent) {
  // The common selection rules are the starting point; the assignments below replace just what
  // differs here.
  ReglasEditor reglas = ReglasDeSeleccion(*this);
  reglas.avanzaDerecha = [this] { return AvanzaDerecha(); };
  reglas.enterEnUltimaFila = [this] {
    CmdAceptar->setFocus(Qt::OtherFocusReason);
    return true;
  };
  reglas.erroresSaltados = {5};
  // The grid's address can be given here because both base classes are complete before this body
  // runs.
  Arma(&MSFlexGrid1,
       {.nombre = QStringLiteral("FrmLoteyPosicion"),
        .consejos = {QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"),
                     QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada"),
                     QStringLiteral("Proponer Automaticamente")},
        .textoAceptar = QStringLiteral("&Aceptar"),
        .fondoEtiqueta = ui::ColorQt(ui::RGB(192, 255, 192)),
        .f2Acepta = false,
        .enterEnAceptar = true},
       std::move(reglas));
  Refresca();
}

// The grid lives in the selection's part, which goes before the dialog's: the view goes first.
FrmLoteyPosicion::~FrmLoteyPosicion() { Libera(); }

void FrmLoteyPosicion::CargaDatos() {
  LotePosicion::CargaDatos();
  Refresca();
}

// The article's label has priority, and TextoArticulo stands in while it is empty.
void FrmLoteyPosicion::Refresca() { Muestra(Caption, lblArticulo.isEmpty() ? TextoArticulo : lblArticulo); }

void FrmLoteyPosicion::MostrarModal() {
  Refresca();
  MuestraModal();
}

}  // namespace articles
