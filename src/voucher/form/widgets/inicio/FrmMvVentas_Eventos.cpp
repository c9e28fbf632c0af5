// FrmMvVentas, the window's own events: activation, the point-of-sale look, the close query,
// the help page on F1 and the key preview that maps the function keys before the focused
// control sees them.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/UtilTql.h"
#include "data/Pasos.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "voucher/form/AyudaVentas.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {
constexpr int kF1 = 112, kF2 = 113, kF5 = 116, kF6 = 117, kF7 = 118, kF8 = 119, kF9 = 120, kF11 = 122, kF12 = 123;
constexpr int kEsc = 27;
// The close query's reasons: the close box or system menu, and the program's own code.
constexpr int kCierreControl = 0, kCierreCodigo = 1;
}  // namespace

void FrmMvVentas::Form_Activate() {
  // Every step is attempted on its own.
  data::IgnoraErrores([&] {
    if (chkDatosImg && chkDatosImg->isChecked()) ServiciosMostrador::Actual().InicializaDatosImagen();
  });
  data::IgnoraErrores([&] { DatosEmpresaPantalla(); });
  if (!Comprobante.EsModoTrabajoTPV) return;
  CargaAnchoColumnas();
  QLineEdit* cuenta = CampoEncabezado(QStringLiteral("Cuenta"));
  if (cuenta == nullptr || vb::Trim(cuenta->text()).isEmpty()) return;
  data::IgnoraErrores([&] { LimpioPantalla(); });
  data::IgnoraErrores([&] { DetalleAplicacion(); });
  data::IgnoraErrores([&] {  // a field that cannot take the focus stays as it is
    if (Inicio.PrimeraActivacion) {
      Inicio.PrimeraActivacion = false;
      TXTFIELDS[0]->setFocus();
    }
  });
  data::IgnoraErrores([&] { ChkCodigoBarra->setChecked(true); });
  data::IgnoraErrores([&] { TxtAux1->setFocus(); });
}

void FrmMvVentas::LimpioPantalla() {
  VistaTbrCargaCpte->Modelo().SetVisible(false);
  TBPedidos->SetVisible(false);
  ChkUltimosDiez->setVisible(false);
  chkDatosImg->setVisible(false);
  TBarTipoConsulta->SetVisible(false);
  CmdPesar->setVisible(true);
  TbarImp->Buttons(2).SetVisible(false);
  TbarImp->Buttons(3).SetVisible(false);
}

void FrmMvVentas::Form_QueryUnload(bool& Cancel, int UnloadMode) {
  cerrando_ = true;
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{cerrando_};
  const bool automatico = ModGlobal::Estado().pAUTOCptes;
  const bool cerrarHabilitado = UtilTql1->CerrarEnabled();
  if ((UnloadMode == kCierreControl || UnloadMode == kCierreCodigo) && !Inicio.pAceptar && !Inicio.pCancelar &&
      !cerrarHabilitado) {
    // A voucher is being entered: the close becomes its cancel.
    if (!automatico) {
      Cancel = true;
      QString tag = QStringLiteral("CANCELAR");
      data::IgnoraErrores([&] { UtilTql1_click(tag); });  // the command reports its own failures
    }
    return;
  }
  if (!automatico) {
    QString tag = QStringLiteral("CERRAR");
    data::IgnoraErrores([&] { UtilTql1_click(tag); });  // likewise
  }
  if (Comprobante.ErrorValidacion) {
    Cancel = true;
    return;
  }
  if (!Inicio.pLlamadaInterna && !automatico) {
    // The program ends here, through the session's end, so that the exit time is recorded.
    programaTerminado_ = true;
    ModGlobal::FinalizaAplicacion();
    ui::TerminarPrograma(0);
  }
}

void FrmMvVentas::AbreAyuda() {
  QString direccion;
  data::IgnoraErrores([&] {  // an unreadable key gives the next address
    direccion = DireccionAyuda(ModGlobal::Cfg(QStringLiteral("URL_AYUDA_VENTAS")),
                               ModGlobal::Cfg(QStringLiteral("URL_AYUDA_QX_CARGAVTA")),
                               ModGlobal::Estado().Instalacion.SitioAyuda);
  });
  QString motivo;
  const QUrl url = DireccionWeb(direccion, &motivo);
  if (!url.isValid()) {
    ui::Operador::Actual().MsgBox(motivo, ui::vbExclamation, QStringLiteral("Ayuda"));
    return;
  }
  if (!shell::Services::Actual().opener().Open(url)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo abrir la pagina de ayuda: ") + url.toString(),
                                  ui::vbExclamation, QStringLiteral("Ayuda"));
  }
}

void FrmMvVentas::SiguientePestanaVisible() {
  const int tabs = SSTab1->Tabs();
  int t = SSTab1->Tab();
  for (int vuelta = 0; vuelta < tabs; ++vuelta) {
    t = (t + 1) % tabs;
    if (SSTab1->TabVisible(t)) break;
  }
  if (!SSTab1->TabVisible(t)) return;
  SSTab1->SetTab(t);
  ui::FlexGrid* grillas[3] = {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
  ui::FlexGridView* vistas[3] = {VistaMSFlexGrid1, VistaMSFlexGrid2, VistaMSFlexGrid3};
  if (t >= 0 && t <= 2) {
    grillas[t]->SetCol(0);
    if (grillas[t]->Rows() > 1) grillas[t]->SetRow(1);
    vistas[t]->setFocus();
  }
}

void FrmMvVentas::Form_KeyDown(int& KeyCode, int Shift) {
  // The checks run in order; the first that matches decides.
  if (KeyCode == kF1) {
    data::IgnoraErrores([&] { AbreAyuda(); });  // the help reports its own refusals
    KeyCode = 0;
    return;
  }
  if (util::EsTeclaAvance(KeyCode, Shift) && Shift == ui::vbShiftMask) {
    data::IgnoraErrores([&] { SiguientePestanaVisible(); });  // a grid that cannot take the focus stays
    KeyCode = 0;
    return;
  }
  // The menus' shortcuts: their menus run them.
  if (KeyCode == kF6 || KeyCode == kF7 || KeyCode == kF8 || KeyCode == kF9 || KeyCode == kF12) return;
  if (KeyCode == kF2) return;
  if (KeyCode == kF11 && (Shift == 0 || Shift == ui::vbShiftMask)) return;
  // An open cell editor keeps its Esc: it closes the editor and leaves the cell as it was.
  if (KeyCode == kEsc) {
    QWidget* foco = QApplication::focusWidget();
    for (QLineEdit* editor : {TxtEdit, txtEdit2, txtEdit3}) {
      if (editor && editor == foco && editor->isVisible()) return;
    }
  }
  const bool busqueda1 = BusquedaCodigo1->isVisible();
  const bool busqueda2 = BusquedaCodigo2->isVisible();
  // F5 is the bar's lookup command (CONSULTAR) on the field that last had the focus; the text
  // typed in an open code-search list goes into its field first.
  const auto consultar = [&] {
    KeyCode = 0;
    CmdConsultar();  // the command ends quietly on its own failures
  };
  // While a confirmed field is being validated the bar's lookup waits: it would validate again.
  if (KeyCode == kF5 && ValidacionEnCurso()) {
    KeyCode = 0;
    return;
  }
  if (!busqueda1 && !busqueda2) {
    if (KeyCode == kF5) {
      consultar();
      return;
    }
    int k = KeyCode;
    data::IgnoraErrores([&] { UtilTql1->KeyAnalisis(k); });  // the bar's commands report their own failures
    return;
  }
  if (KeyCode == kF5 && busqueda1) {
    data::IgnoraErrores([&] {  // a header field out of range takes nothing
      TXTFIELDS.at(static_cast<size_t>(Inicio.IndiceCampoActual))->setText(BusquedaCodigo1->TextoIngresado);
    });
    consultar();
    return;
  }
  if (KeyCode == kF5 && busqueda2) {
    for (QLineEdit* editor : {TxtEdit, txtEdit2}) {
      if (editor->isVisible()) {
        editor->setFocus();
        editor->setText(BusquedaCodigo2->TextoIngresado);
      }
    }
    consultar();
  }
}

}  // namespace voucher
