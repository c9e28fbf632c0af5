/*
 * Sets up the modal lot and serial dialog by handing its texts and editor rules to the selection
 * base, and refreshes caption and label after loading and before showing.
 */
#include "articles/widgets/FrmCargaLotesySeries.h"


#include "platform/ui/FlexGrid.h"

namespace articles {

FrmCargaLotesySeries::FrmCargaLotesySeries(QWidget* parent) : VentanaSeleccion(parent) {
  ReglasEditor reglas = ReglasDeSeleccion(*this);
  // These two rules replace the defaults from ReglasDeSeleccion and must be set before Arma takes
  // the object over by move.
  reglas.avanzaDerecha = [] { return false; };
  reglas.erroresSaltados = {5, ui::flexErrInvalidCol};
  Arma(&MSFlexGrid1,
       {.nombre = QStringLiteral("FrmCargaLotesySeries"),
        .consejos = {QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"),
                     QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada")},
        .textoAceptar = QStringLiteral("F2 &Aceptar"),
        .fondoEtiqueta = QColor(),
        .f2Acepta = true,
        .enterEnAceptar = false},
       std::move(reglas));
  Refresca();
}

// The grid lives in the selection's part, which goes before the dialog's: the view goes first.
FrmCargaLotesySeries::~FrmCargaLotesySeries() { Libera(); }

void FrmCargaLotesySeries::CargaDatos() {
  LotesSeries::CargaDatos();
  Refresca();
}

// A label set in lblArticulo wins; TextoArticulo is used when that is empty.
void FrmCargaLotesySeries::Refresca() { Muestra(Caption, lblArticulo.isEmpty() ? TextoArticulo : lblArticulo); }

void FrmCargaLotesySeries::MostrarModal() {
  Refresca();
  MuestraModal();
}

}  // namespace articles
