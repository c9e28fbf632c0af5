#include "app/lib/App.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "app/lib/Servicios.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/MsgBoxTemporal.h"
#include "data/ArchivosSinEscritura.h"
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "data/widgets/frmReconectar.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Enums.h"
#include "platform/shell/Memoria.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/AtajosDeMenu.h"
#include "platform/ui/widgets/Estilo.h"
#include "platform/ui/widgets/OperadorQt.h"
#include "platform/util/Sistema.h"
#include "session/Inicio.h"
#include "session/Instalacion.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmRenumera.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/widgets/FrmCargaPercepciones.h"
#include "voucher/payment/widgets/FrmCotiz.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/frmPagoPoint.h"

namespace app {

namespace {

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT close the main window through the event loop, as the close command does,
// so that the session ends cleanly (access record, connections) instead of being cut. Before the
// main window is up (the connection dialog, the window's load step, which lets events run) the
// program ends at once, after ending the session when its access is already recorded.
QPointer<QWidget>& VentanaPrincipal() {
  static QPointer<QWidget> ventana;
  return ventana;
}

void InstallTerminationSignals(QObject* owner) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
    char c;
    [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
    if (QWidget* w = VentanaPrincipal()) {
      w->close();
    } else {
      if (ModGlobal::Estado().IdControlAcceso != 0) ModGlobal::FinalizaAplicacion();
      ui::TerminarPrograma(0);
    }
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

void Aviso(const QString& texto) {
  QTextStream err(stderr);
  err << QCoreApplication::applicationName() << ": " << texto << Qt::endl;
}

}  // namespace

QTranslator* CargaTraduccionesQt(QObject* dueno, const QString& carpeta) {
  auto traductor = std::make_unique<QTranslator>(dueno);
  // es_AR finds qtbase_es_AR.qm, else qtbase_es.qm.
  if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"), QStringLiteral("_"),
                       carpeta) ||
      !QCoreApplication::installTranslator(traductor.get())) {
    return nullptr;
  }
  return traductor.release();
}

void RegistraVentanas() {
  forms::RegistraVentanasComunes();
  data::acceso::RegistraDialogoConexion();
  data::RegistraVentanaReconexion();
  voucher::RegistraDialogoTotales();
  voucher::RegistraVentanaConsultaComprobantes();
  payment::RegistraVentanaCotizacion();
  payment::RegistraVentanaCargaPercepciones();
  payment::RegistraVentanaPagoPoint();
}

namespace {

// The voucher window as the totals engine and the totals dialog reach it: its other-concepts
// grid, the card-surcharge line, the print switches, the header boxes and its supplier-debit
// run. It follows the window while the window lives.
class VentanaDeComprobante : public voucher::PuertoVentanaTotales, public voucher::VentanaComprobantePago {
 public:
  explicit VentanaDeComprobante(voucher::FrmMvVentas* ventana) : ventana_(ventana) {}
  ui::FlexGrid* MSFlexGrid3() override { return ventana_ ? ventana_->MSFlexGrid3 : nullptr; }
  void AgregoRegargo(const vb::Currency& importe) override {
    if (ventana_) ventana_->AgregoRegargo(importe);
  }
  void PresionaBotonImpresion(int boton) override {
    if (ventana_) ventana_->PresionaBotonImpresion(boton);
  }
  QString CampoEncabezado(const QString& dataField) const override {
    return ventana_ ? ventana_->TextoCampo(dataField) : QString();
  }
  bool DebitosProveedoresEnLote() const override { return ventana_ && ventana_->Inicio.EsDebitoProveedorAutomatico; }

 private:
  QPointer<voucher::FrmMvVentas> ventana_;
};

void RegistraVentanaComprobante(voucher::FrmMvVentas* ventana) {
  auto puerto = std::make_shared<VentanaDeComprobante>(ventana);
  voucher::ServiciosTotales::Actual().ventana = puerto;
  voucher::ServiciosPago::Actual().ventana = puerto;
}

}  // namespace

std::unique_ptr<voucher::FrmMvVentas> IniciaPrograma(const ModGlobal::ParametrosPrograma& parametros) {
  session::EstadoModGlobal& estado = ModGlobal::Estado();
  QStringList avisos;
  session::AplicaAjustesInstalacion(session::LeeAjustesInstalacionDelProceso(&avisos));
  for (const QString& a : avisos) Aviso(a);

  estado.LineaComando = parametros.texto;
  estado.OrigenLineaComando = parametros.origen;
  if (parametros.origen == session::OrigenParametros::LineaComando && ModGlobal::TieneClave(parametros.texto)) {
    // Refused where the person who started the program reads it, and the program ends at once:
    // a box waiting for an answer would keep the password readable in the process's arguments.
    Aviso(ModGlobal::MensajeClaveEnLineaComando());
    ui::TerminarPrograma(ModGlobal::kFinClaveEnLinea);
    return nullptr;
  }

  // The workstation's data folder must take files from the first steps on (the error log, the
  // lookup masks, the scratch files): one that takes none is said here, with the folder and what
  // to do, and the program ends, instead of ending at the first file it cannot write.
  if (const QString sinEscritura = data::AvisoCarpetaDatosSinEscritura(util::CarpetaDatos()); !sinEscritura.isEmpty()) {
    ui::Operador::Actual().MsgBox(sinEscritura, ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atencion!"));
    ui::TerminarPrograma(ModGlobal::kFinFalla);
    return nullptr;
  }

  // What the start-up reads on the way to the voucher window, learnt in one read at the opening.
  estado.TablasDeInicio = {
      QStringLiteral("TA_CONFIGURACION"), QStringLiteral("V_TA_UNIDADNEGOCIO"), QStringLiteral("TA_TAREAS"),
      QStringLiteral("TA_MENU"),          QStringLiteral("CONTROL_ACCESO"),     QStringLiteral("V_MA_ARTICULOS"),
      QStringLiteral("V_MV_CPTE"),        QStringLiteral("VT_TA_CPTE"),         QStringLiteral("V_TA_CPTE"),
      QStringLiteral("TA_CONFIG_FORM"),   QStringLiteral("V_TA_DEPOSITO"),      QStringLiteral("V_TA_CAJAS"),
      QStringLiteral("SS_V_TA_CAJAS"),    QStringLiteral("TA_USUARIOS"),        QStringLiteral("MV_ASIENTOS")};
  QString connString;
  // The start-up to the main window reads the user's row once: the connection's opening reads it
  // and the window's load is served the same row.
  const data::AmbitoFilaUsuario filaUsuarioUnaVez;
  // Only a termination hook that returns (tests) makes an ended start-up come back here.
  if (!ModGlobal::VerificaConexion(false, QString(), connString, ado::adUseClient)) return nullptr;
  // The stand-alone renumbering program: its window is the main one, on the session just opened.
  if (voucher::EsProgramaRenumeracion()) {
    auto renumera = new voucher::FrmRenumera();
    renumera->setAttribute(Qt::WA_DeleteOnClose);
    renumera->Form_Load(false);
    renumera->show();
    return nullptr;
  }

  auto ventana = std::make_unique<voucher::FrmMvVentas>();
  // The session ends with the window's unload, once: unless the window's close already ended it
  // (an operator's close, which ends the program there).
  voucher::FrmMvVentas* v = ventana.get();
  QObject::connect(
      v, &voucher::FrmMvVentas::Descargada, v,
      [v] {
        if (!v->ProgramaTerminado()) ModGlobal::FinalizaAplicacion();
      },
      Qt::SingleShotConnection);
  RegistraVentanaComprobante(v);
  {
    // The load reads the same reference rows from several places (the voucher type's books) before
    // it writes anything: a read repeated on the main connection is answered from the first one.
    // The memo ends at the first write and with the load.
    ado::ReadMemoScope lecturas(estado.DbDllPrincipal().gCnn);
    ventana->Form_Load();
  }
  ventana->show();
  return ventana;
}

int Run(int argc, char** argv) {
  shell::AjustaAsignador();
  QApplication application(argc, argv);
  ui::InstalaEstilo();
  ui::InstalaAtajosDeMenu();
  QApplication::setApplicationName(QStringLiteral("QX_CARGAVTA"));
  QApplication::setOrganizationName(QStringLiteral("qx"));
  if (!CargaTraduccionesQt(&application)) {
    Aviso(QStringLiteral("no se encuentran las traducciones de Qt (qtbase_es.qm en %1): los textos propios de Qt "
                         "se muestran en ingles")
              .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }

  ui::OperadorQt operador;
  operador.SetVentanaMensajeTemporal([](const QString& prompt, const QString& titulo, int estilo, int segundos) {
    forms::MensajeTemporalIcono(prompt, static_cast<short>(estilo), titulo, static_cast<short>(segundos));
  });
  ui::UsarOperador usar(operador);
  RegistraServicios();
  InstallTerminationSignals(&application);

  QStringList argumentos = QCoreApplication::arguments();
  if (!argumentos.isEmpty()) argumentos.removeFirst();
  QFile entrada;
  const bool conEntrada = argumentos.contains(ModGlobal::kArgumentoEntrada) ||
                          argumentos.contains(ModGlobal::kArgumentoEntradaLargo);
  if (conEntrada) {
    if (!entrada.open(stdin, QIODevice::ReadOnly)) Aviso(QStringLiteral("no se pudo leer la entrada estandar"));
  }
  const ModGlobal::ParametrosPrograma parametros = ModGlobal::ParametrosDelPrograma(
      argumentos, QProcessEnvironment::systemEnvironment(), entrada.isOpen() ? &entrada : nullptr);
  // The programs this one starts get their parameters from it, never by inheritance.
  qunsetenv(ModGlobal::kVariableParametros.toLatin1().constData());

  std::unique_ptr<voucher::FrmMvVentas> ventana = IniciaPrograma(parametros);
  if (!ventana && voucher::EsProgramaRenumeracion() && ModGlobal::Estado().DbDllPrincipal().gOpenFlag)
    return QApplication::exec();
  if (!ventana) return ModGlobal::kFinSinConexion;
  VentanaPrincipal() = ventana.get();
  const int codigo = QApplication::exec();
  // Closed through the event loop's end rather than the window: the session still ends.
  ventana->close();
  return codigo;
}

}  // namespace app
