// FrmMvVentas: the window's side of the save. The voucher's value is filled from the controls
// once when a save starts; the engine (voucher/save) runs on it; the header fields it wrote come
// back into their boxes after it; the window's answers to the save are its part
// RespuestasGrabacion and, for the print and the status line, PosteriorGrabacion. The save's
// routines that other parts of the window call keep their names here and fill and call.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Toolbar.h"
#include "platform/util/widgets/Controles.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/widgets/AutorizacionVentana.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "voucher/form/widgets/grabacion/PosteriorGrabacion.h"
#include "voucher/form/widgets/grabacion/RespuestasGrabacion.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

// What the save wrote into header fields (and the applied voucher's complement) back into the
// window's boxes.
void TomaResultadoGrabacion(FrmMvVentas& w, const DatosComprobante& datos) {
  for (const QString& clave : datos.CamposEscritos) w.PoneCampo(clave, datos.Campos.value(clave));
  w.Entrega.AP_IdComplemento = datos.AP_IdComplemento;
}

}  // namespace

// What the save asks of the window. The window's own routines read the boxes: the fields the
// engine wrote go into them before such a call, and are read again after it.
class GrabacionDeVentana::Lado : public VentanaGrabacion {
 public:
  Lado(FrmMvVentas& w, RespuestasGrabacion& r, DatosComprobante& d) : w_(w), r_(r), d_(d) {}

  void Mensaje(const QString& texto) override {
    if (!w_.LblMsj) return;
    if (texto.isEmpty()) {
      w_.LblMsj->clear();
    } else {
      w_.LblMsj->setText(texto);
    }
  }
  void MuestraMensaje(const QString& cual) override { w_.Posterior().MuestraMensaje(cual); }
  void CursorEspera(bool espera) override {
    if (espera) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  bool CreditoExcedido(const QString& Cuenta) override {
    return Ventana([&] { return w_.CreditoExcedido(Cuenta); });
  }
  bool RepartoPorRemito() override {
    return Ventana([&] { return w_.ChequeosDeComprobante().RepartoPorRemito(); });
  }
  // The window checks the invoice against the account of its header box.
  bool ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           const QString&) override {
    return Ventana([&] {
      ado::Recordset rs;
      w_.Comprobante.ErrorValidacion = false;
      w_.ValidacionesFactura(mensaje, Sucursal, Numero, Letra, rs, true);
      return !w_.Comprobante.ErrorValidacion;
    });
  }
  void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante) override {
    Ventana([&] {
      w_.Posterior().verificarEnvioRemoto(TC, IdComprobante);
      return true;
    });
  }
  void ImpresionTrasGrabacion() override {
    Ventana([&] {
      w_.Posterior().ImpresionTrasGrabacion();
      return true;
    });
  }
  bool PideDatosExportacion() override {
    return Ventana([&] { return r_.PideDatosExportacion(); });
  }
  void PreparaFCElectronica(QString& SqleFC, QString& mensaje) override {
    Ventana([&] {
      r_.PreparaFCElectronica(SqleFC, mensaje);
      return true;
    });
  }
  bool PedidoFEPendiente(const QString& SucNroLetra, QString& aviso) override {
    return Ventana([&] { return r_.PedidoFEPendiente(SucNroLetra, aviso); });
  }
  void AutorizacionGrabada() override {
    Ventana([&] {
      r_.AutorizacionGrabada();
      return true;
    });
  }
  void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                const QHash<QString, vb::Currency>& importes) override {
    Ventana([&] {
      r_.AplicaComprobantesOrigen(ListaDeSentencias, TC, SucNroLetra, importes);
      return true;
    });
  }
  QString ScriptMutualesFacturadas(const QString& SucNroLetra) override {
    return Texto([&] { return r_.ScriptMutualesFacturadas(SucNroLetra); });
  }
  void GeneraAsientoMutuales(QStringList& ListaDeSentencias) override {
    Ventana([&] {
      r_.GeneraAsientoMutuales(ListaDeSentencias);
      return true;
    });
  }
  QString ScriptBonosNC(const QString& SucNroLetra) override {
    return Texto([&] { return r_.ScriptBonosNC(SucNroLetra); });
  }
  QString ScriptTareasFacturadas(const QString& SucNroLetra) override {
    return Texto([&] { return r_.ScriptTareasFacturadas(SucNroLetra); });
  }
  QString ScriptAplicacionOT(const QString& SucNroLetra) override {
    return Texto([&] { return r_.ScriptAplicacionOT(SucNroLetra); });
  }
  bool ConTurnoNumeracion() override { return ConTurnoDeNumeracion(w_); }
  std::unique_ptr<guardas::TurnoNumeracion> TomaTurnoNumeracion() override {
    // A new number goes into the header boxes, and from them into the save's fields.
    std::unique_ptr<guardas::TurnoNumeracion> turno;
    Ventana([&] {
      turno = r_.TurnoDeNumeracion();
      return true;
    });
    return turno;
  }
  bool ActualizaEntregaMostrador(QStringList& ListaDeSentencias) override {
    return Ventana([&] { return r_.ActualizaEntregaMostrador(ListaDeSentencias); });
  }
  void CorrigeDuplicado() override {
    Ventana([&] {
      r_.CorrigeDuplicado();
      return true;
    });
  }

 private:
  template <class F>
  QString Texto(F f) {
    QString texto;
    Ventana([&] {
      texto = f();
      return true;
    });
    return texto;
  }
  template <class F>
  bool Ventana(F f) {
    TomaResultadoGrabacion(w_, d_);
    struct Relee {
      FrmMvVentas& w;
      DatosComprobante& d;
      ~Relee() {
        const DatosComprobante nuevos = w.DatosParaGrabar();
        d.Campos = nuevos.Campos;
        d.Controles = nuevos.Controles;
        d.CamposEscritos.clear();
      }
    } relee{w_, d_};
    return f();
  }

  FrmMvVentas& w_;
  RespuestasGrabacion& r_;
  DatosComprobante& d_;
};

// The window's answers, made with its first save and kept for its lifetime.
RespuestasGrabacion& GrabacionDeVentana::Respuestas(FrmMvVentas& ventana) {
  if (!ventana.respuestasGrabacion_) ventana.respuestasGrabacion_ = std::make_unique<RespuestasGrabacion>(ventana);
  return *ventana.respuestasGrabacion_;
}

GrabacionDeVentana::GrabacionDeVentana(FrmMvVentas& ventana)
    : ventana_(ventana),
      datos_(ventana.DatosParaGrabar()),
      lado_(std::make_unique<Lado>(ventana, Respuestas(ventana), datos_)),
      motor_(datos_, ventana.Grabacion, *lado_) {}

GrabacionDeVentana::~GrabacionDeVentana() { TomaResultadoGrabacion(ventana_, datos_); }

DatosComprobante FrmMvVentas::DatosParaGrabar() {
  DatosComprobante d;
  for (QLineEdit* t : TXTFIELDS) {
    if (t == nullptr) continue;
    const QString clave = DatosComprobante::Clave(util::DataFieldDe(t));
    if (!clave.isEmpty() && !d.Campos.contains(clave)) d.Campos.insert(clave, t->text());
  }
  ControlesGrabacion& c = d.Controles;
  c.InsumosExentos = ChkInsumosExentos && ChkInsumosExentos->isChecked();
  c.ServiciosExentos = ChkServiciosExentos && ChkServiciosExentos->isChecked();
  c.OtrosExentos = ChkOtrosExentos && ChkOtrosExentos->isChecked();
  c.Impreso = TbarImp && TbarImp->Buttons(1).Value() == 1;
  c.Reparto = ChkReparto && ChkReparto->isChecked();
  c.TextoReparto = txtReparto ? txtReparto->text() : QString();
  c.HayMoneda = CmbMoneda != nullptr;
  c.MonedaVisible = CmbMoneda && CmbMoneda->isVisible();
  c.MonedaVisibleEnVentana = CmbMoneda && CmbMoneda->isVisibleTo(this);
  c.IndiceMoneda = CmbMoneda ? CmbMoneda->currentIndex() : -1;
  c.EtiquetaOrigen = lblTC ? lblTC->text() : QString();
  c.TextoTipo = CmbTC ? CmbTC->currentText() : QString();
  c.DestinoImpresion = LblDestinoDefault ? LblDestinoDefault->text() : QString();

  Cpte().EnDatos(d);
  d.Totales = &Totales();
  d.CmnCpte = &gCmnCpte();
  d.LoteDespacho = Entrega.LoteDespacho;
  d.LoteOrigen = Entrega.LoteOrigen;
  d.LoteAduana = Entrega.LoteAduana;
  d.AP_IdComplemento = Entrega.AP_IdComplemento;
  d.ReferenciaAnticipo = Entrega.ReferenciaAnticipo;
  d.AutoFacturaAgregaOT = Inicio.AutoFacturaAgregaOT;
  d.BonosCargados = Entrega.BonosCargados;
  return d;
}

void FrmMvVentas::ActualizarDatos() { GrabacionDeVentana(*this)->ActualizarDatos(); }

bool FrmMvVentas::ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) {
  return GrabacionDeVentana(*this)->ClaveAutorizacion(TC, SucNroLetra);
}

bool AutorizacionVentana::ClaveAutorizacion(VentanaComprobante& ventana, const QString& tipo, const QString& idComprobante) {
  return ventana.ClaveAutorizacion(tipo, idComprobante);
}

bool FrmMvVentas::FiltroCptesVencidos() { return GrabacionDeVentana(*this)->FiltroCptesVencidos(); }

bool FrmMvVentas::BloqueaNotaPedido(bool MuestraMensaje, QString& Observaciones) {
  return GrabacionDeVentana(*this)->BloqueaNotaPedido(MuestraMensaje, Observaciones);
}

}  // namespace voucher
