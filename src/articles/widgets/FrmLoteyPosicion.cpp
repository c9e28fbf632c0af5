#include "articles/widgets/FrmLoteyPosicion.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Colores.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/util/widgets/Controles.h"

namespace articles {

FrmLoteyPosicion::FrmLoteyPosicion(QWidget* parent) : VentanaSeleccion(parent) {
  ReglasEditor reglas;
  reglas.soloLectura = [this](int c) { return ColumnaSoloLectura(c); };
  reglas.ultimaEditable = [this] { return UltimaColumnaEditable(); };
  reglas.columnaTrasCambioFila = [this] { return ColumnaTrasCambioFila(); };
  reglas.avanzaDerecha = [this] { return AvanzaDerecha(); };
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
  reglas.enterEnUltimaFila = [this] {
    CmdAceptar->setFocus(Qt::OtherFocusReason);
    return true;
  };
  reglas.erroresSaltados = {5};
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

void FrmLoteyPosicion::Refresca() { Muestra(Caption, lblArticulo.isEmpty() ? TextoArticulo : lblArticulo); }

void FrmLoteyPosicion::MostrarModal() {
  Refresca();
  MuestraModal();
}

}  // namespace articles
