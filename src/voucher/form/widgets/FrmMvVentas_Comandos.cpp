// FrmMvVentas: the side button bar's commands (NUEVO, CANCELAR, CERRAR, CONSULTAR, GRABAR) and
// its print and share check items.
#include <QComboBox>

#include "controls/widgets/UtilTql.h"
#include "voucher/form/ServiciosComprobante.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::UtilTql1_click(QString& Tag) {
  // A command is never re-entered while it runs (the close it causes asks for CERRAR again), and
  // none starts while a confirmed field is being validated (its message box lets events run).
  if (Comprobante.ComandoEnCurso || ValidacionEnCurso()) return;
  struct Guardia {
    bool& f;
    explicit Guardia(bool& b) : f(b) { f = true; }
    ~Guardia() { f = false; }
  };
  const QString tag = Tag.toUpper();
  if (tag == QLatin1String("NUEVO")) {
    Guardia g(Comprobante.ComandoEnCurso);
    Inicializa();
    DetalleAplicacion();
    Comprobante.ModoAlta = true;
  } else if (tag == QLatin1String("CANCELAR")) {
    Guardia g(Comprobante.ComandoEnCurso);
    if (Inicio.AbiertoConComprobante) Inicio.pCancelar = true;
    Inicializa();
    DetalleAplicacion();
  } else if (tag == QLatin1String("CERRAR")) {
    Comprobante.ErrorValidacion = false;
    // Asked by the close query itself, the window is closing already.
    if (!cerrando_) {
      Guardia g(Comprobante.ComandoEnCurso);
      close();
    }
  } else if (tag == QLatin1String("GRABAR")) {
    bool grabado = false;
    {
      Guardia g(Comprobante.ComandoEnCurso);
      Inicio.GrabacionEnCurso = true;
      // The whole voucher is checked first; a refusal leaves it as it is for the operator.
      if (ValidaParaGrabar()) grabado = ServiciosComprobante::Actual().Grabacion().Grabar(*this);
      if (grabado && !ModGlobal::Estado().pAUTOCptes && !Comprobante.AnalizandoComprobante && !Inicio.AbiertoConComprobante) {
        Inicializa();
        DetalleAplicacion();
      }
      Inicio.GrabacionEnCurso = false;
    }
    if (grabado && (ModGlobal::Estado().pAUTOCptes || Inicio.AbiertoConComprobante)) {
      Inicio.pAceptar = true;
      Inicio.pCancelar = false;
      bool cancelar = false;
      Form_Unload(cancelar);
      hide();
    }
  } else if (tag == QLatin1String("PLANILLA")) {
    Guardia g(Comprobante.ComandoEnCurso);
    importar();
  }
  // CONSULTAR runs the lookup command of the field that has the focus, which the header's
  // lookup fills; the other items are the menus' and the loaders'.
}

void FrmMvVentas::UtilTql1_CheckClick(QString& Tag, bool Checked) {
  const QString tag = Tag.toUpper();
  int boton = 0;
  if (tag == QLatin1String("IMPRESORA")) boton = 1;
  if (tag == QLatin1String("COMPARTIR")) boton = 5;
  if (boton == 0) return;
  ui::Button& b = TbarImp->Buttons(boton);
  b.SetValue(Checked ? 1 : 0);
  TbarImp_ButtonClick(b);
}

}  // namespace voucher

namespace voucher {

void FrmMvVentas::HabilitaGrabar(bool) {}
void FrmMvVentas::FinComando() {}
void FrmMvVentas::ComandoGrabar(CorridaGrabar&) {}
void FrmMvVentas::PasoGrabacion(CorridaGrabar&) {}
QString FrmMvVentas::MotivoAutosave() { return QString(); }

}  // namespace voucher
