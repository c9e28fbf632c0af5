#include "articles/widgets/FrmCargaLotesySeries.h"

#include <QLineEdit>

#include "platform/ui/FlexGrid.h"
#include "platform/util/widgets/Controles.h"

namespace articles {

FrmCargaLotesySeries::FrmCargaLotesySeries(QWidget* parent) : VentanaSeleccion(parent) {
  ReglasEditor reglas;
  reglas.soloLectura = [this](int c) { return ColumnaSoloLectura(c); };
  reglas.ultimaEditable = [this] { return UltimaColumnaEditable(); };
  reglas.columnaTrasCambioFila = [this] { return ColumnaTrasCambioFila(); };
  reglas.avanzaDerecha = [] { return false; };
  reglas.columnaCierre = [this] { return ColumnaCierre(); };
  reglas.propiedades = [this](QLineEdit* caja, int c) {
    const Propiedades p = PropiedadesColumna(c);
    caja->setProperty("DataField", p.DataField);
    caja->setProperty("Tag", QString());
    caja->setMaxLength(p.MaxLength > 0 ? p.MaxLength : 32767);
  };
  reglas.rechaza = [this](QLineEdit* caja) {
    CampoValida(util::DataFieldDe(caja), caja->text());
    return ErrorValidacion;
  };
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

void FrmCargaLotesySeries::Refresca() { Muestra(Caption, lblArticulo.isEmpty() ? TextoArticulo : lblArticulo); }

void FrmCargaLotesySeries::MostrarModal() {
  Refresca();
  MuestraModal();
}

}  // namespace articles
