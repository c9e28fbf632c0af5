// FrmMvVentas: what follows a saved voucher: order blocking, credit application, printing,
// e-mail, sending to the central server, the automatic mode and the next voucher, and the
// restart of the program after the configured number of saved vouchers (the command's last
// stretch, and the window's part PosteriorGrabacion it calls).
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <functional>
#include <optional>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "data/Pasos.h"
#include "lookup/MenuExes.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/driver/Driver.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosEnvio.h"
#include "voucher/form/servicios/ServiciosImpresion.h"
#include "voucher/form/servicios/ServiciosNube.h"
#include "voucher/form/servicios/ServiciosSolicitudCredito.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/grabacion/PosteriorGrabacion.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using namespace grabacion;

namespace {

constexpr int kBotonImprimir = 1;  // TbarImp: the print toggle
constexpr int kBotonMail = 5;      // TbarImp: the mail toggle
constexpr int kEstiloInformacion = 64;
const QString kDestinoFiscal = QStringLiteral("Destino: Controlador Fiscal:");
const QString kTipoRecibo = QStringLiteral("CBCT");
const QString kReimpresion = QStringLiteral("0");
const QString kPerfAntesMail = QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR antes VerificaMail");
const QString kPerfDespuesMail = QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR despues VerificaMail");
const QString kPerfAuto = QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR omite Inicializa post auto");
// The seven optional texts of the print tables' filler, all empty.
const QStringList kTextosVacios(7, QString());

bool Pulsado(const ui::Toolbar* barra, int boton) {
  return barra && boton <= barra->ButtonsCount() && barra->Buttons(boton).Value() == 1;
}

// The number value of a configuration key (group "DATOS"); blank or missing is 0.
int NumeroCfg(const QString& clave) { return static_cast<int>(vb::Val(ModGlobal::Cfg(clave))); }

// Blank lines between the chapters of a printed voucher: 0, blank or missing is 3.
int LineasCapitulos() {
  const int n = NumeroCfg(QStringLiteral("LineasSeparacionCapitulos"));
  return n == 0 ? 3 : n;
}

// The header date's month (no leading zero), "-" and four-digit year: "3-2024".
QString Periodo(const QString& fecha) {
  const vb::Variant f(fecha);
  if (!vb::IsDate(f)) return QString();
  return QString::number(vb::Month(f)) + QStringLiteral("-") + QString::number(vb::Year(f));
}

}  // namespace

PosteriorGrabacion::PosteriorGrabacion(FrmMvVentas& w) : w(w) {}

PosteriorGrabacion& FrmMvVentas::Posterior() {
  if (!posterior_) posterior_ = std::make_unique<PosteriorGrabacion>(*this);
  return *posterior_;
}

// ---- the status line --------------------------------------------------------------------------

void PosteriorGrabacion::MuestraMensaje(const QString& Cual) {
  // The status line never stops the save that calls it.
  data::IgnoraErrores([&] {
    if (!w.lblDetalle) return;
    QPalette p = w.lblDetalle->palette();
    const QColor blanco(255, 255, 255), amarillo(255, 255, 0);
    p.setColor(QPalette::WindowText, p.color(QPalette::WindowText) == blanco ? amarillo : blanco);
    w.lblDetalle->setPalette(p);
    if (!Cual.isEmpty()) w.lblDetalle->setText(Cual);
  });
}

// ---- printing ---------------------------------------------------------------------------------

namespace {

// What the workstation is told when a print went nowhere (no printing configured, or the print
// routine refused it): the voucher stays saved.
void AvisaSinImpresion(session::BarraEstado* barra, const QString& que) {
  data::IgnoraErrores([&] {
    if (barra && barra->Indice(QStringLiteral("MENSAJE")) > 0)
      barra->SetTexto(QStringLiteral("MENSAJE"), QStringLiteral("No se imprimio ") + que +
                                                     QStringLiteral(": la impresion no esta disponible en este puesto"));
  });
}

// The print tables of a saved voucher and its print through the voucher print routine; each
// step best effort (the voucher stays saved), and the status bar told when nothing printed.
void ImprimeComprobanteGrabado(session::BarraEstado* barra, const QString& tipo, const QString& id, int lineas,
                               const QStringList& formulas) {
  ServiciosImpresion& imp = ServiciosImpresion::Actual();
  bool impreso = false;
  data::IgnoraErrores([&] {
    const ClaveComprobante claveId = ClaveComprobante::DeTexto(id);
    imp.GeneraAuxiliarComprobantes(tipo, claveId.Sucursal(), claveId.Numero(), claveId.Letra(), kReimpresion, lineas,
                                   kTextosVacios);
  });
  data::IgnoraErrores([&] {
    QString seleccion;
    impreso = imp.ImprimirComprobante(tipo, id, kReimpresion, QString(), QStringList{QString()}, formulas, seleccion,
                                      true);
  });
  if (!impreso) AvisaSinImpresion(barra, QStringLiteral("el comprobante ") + tipo + QStringLiteral(" ") + id);
}

}  // namespace

void PosteriorGrabacion::ImprimirCpte(const QString& SucNroLetra, const QString& AstSuc, const QString& AstNro,
                                      const QString& AstLetra) {
  ServiciosImpresion& imp = ServiciosImpresion::Actual();
  // Every step is best effort: a printing failure never undoes or reports against the save.
  const auto paso = [](const std::function<void()>& f) { data::IgnoraErrores(f); };
  const auto estado = [&](const QString& texto) {
    if (w.lblDetalle) w.lblDetalle->setText(texto);
  };
  if (!w.Inicio.ModoFacturaElectronica) {
    const QString destino = w.LblDestinoDefault ? w.LblDestinoDefault->text() : QString();
    const bool fiscal = destino.left(28).compare(kDestinoFiscal, Qt::CaseInsensitive) == 0;
    if (!fiscal && Pulsado(w.TbarImp, kBotonImprimir)) {
      const QString tipo = w.FNTC();
      int lineas = 3;
      paso([&] { lineas = LineasCapitulos(); });
      paso([&] { estado(QStringLiteral("Impresion de Comprobante")); });
      ImprimeComprobanteGrabado(w.sbStatusBar, tipo, SucNroLetra, lineas, w.FormulasImpresion);
      paso([&] { estado(QStringLiteral("Finalizando Impresion de Comprobante")); });
    }
    // The receipt depends neither on the print toggle nor on the fiscal destination.
    if (w.Totales().mImprimirRecibo) {
      int copias = 1, items = -1;
      paso([&] {
        copias = NumeroCfg(QStringLiteral("CobranzasCopiasPorPagina"));
        if (copias < 1) copias = 1;
      });
      paso([&] {
        items = NumeroCfg(QStringLiteral("CobranzasItems"));
        if (items < 1) items = -1;
      });
      paso([&] { estado(QStringLiteral("Impresion de Recibo")); });
      QStringList formulas;
      bool impreso = false;
      bool generado = true;
      paso([&] {
        generado =
            imp.GeneraAuxiliarRecibo_PagoCobranza(kTipoRecibo, AstSuc, AstNro, AstLetra, QString(), formulas, copias, items);
      });
      // After an abort of the receipt's print data nothing of it is printed.
      if (generado) paso([&] {
        QString seleccion;
        impreso = imp.ImprimirComprobante(kTipoRecibo, AstSuc + AstNro + AstLetra, kReimpresion, QString(),
                                          QStringList{QString()}, formulas, seleccion, true);
      });
      if (!impreso) AvisaSinImpresion(w.sbStatusBar, QStringLiteral("el recibo ") + AstSuc + AstNro + AstLetra);
      paso([&] { estado(QStringLiteral("Finalizando Impresion de Recibo")); });
    }
  }
  paso([&] { estado(QString()); });
}

void PosteriorGrabacion::ImpresionTrasGrabacion() {
  w.FNTC();  // the type's flags, read below
  if (!w.Comprobante.ErrorValidacion && !w.Comprobante.EsComprobanteElectronico && !w.Inicio.ModoFacturaElectronica) {
    const QString recibo = w.Grabacion.Asiento.IdComprobanteRecibo;
    const ClaveComprobante claveRecibo = ClaveComprobante::DeTexto(recibo);
    ImprimirCpte(w.Grabacion.IdComprobanteGrabado, claveRecibo.Sucursal(), claveRecibo.Numero(), claveRecibo.Letra());
  }
}

// ---- sending ----------------------------------------------------------------------------------

void PosteriorGrabacion::verificarEnvioRemoto(const QString& TC, const QString& IdComprobante) {
  if (!Es(TC, "NP") || !w.Inicio.EsSoloNotasPedidoCD) return;
  bool errorBase = false;
  const bool enviado = ServiciosNube::Actual().TransmiteComprobante(TC, IdComprobante, errorBase);
  QString mensaje;
  if (enviado) {
    mensaje = QStringLiteral("Pedido enviado a servidor central.");
  } else if (errorBase) {
    mensaje = QStringLiteral("No se pudo enviar el pedido al servidor central.");
  }
  // Nothing configured for the central server: nothing to say.
  if (!mensaje.isEmpty()) ui::Operador::Actual().MensajeTemporal(mensaje, QStringLiteral("Aviso"), kEstiloInformacion, 0);
}

void PosteriorGrabacion::VerificaMail() {
  ServiciosEnvio& envio = ServiciosEnvio::Actual();
  const bool automatico = ModGlobal::Estado().pAUTOCptes;
  const QString tipo = w.FNTC();
  QString clave = ClaveDelEncabezado(w).Texto();
  // A fixed address only when it looks like one.
  QString fijo = w.TextoCampo(QStringLiteral("solicitante"));
  if (!vb::Trim(fijo).isEmpty() && !(fijo.contains(QLatin1Char('@')) && vb::Trim(fijo).length() >= 6)) fijo.clear();
  if (vb::Trim(fijo).isEmpty()) fijo.clear();

  bool forzar = false;
  if (Pulsado(w.TbarImp, kBotonMail)) {
    if (automatico) {
      const QString periodo = Periodo(w.TextoCampo(QStringLiteral("FECHA")));
      const QString nombre = w.TextoCampo(QStringLiteral("NOMBRE"));
      QString asunto = ModGlobal::Cfg(QStringLiteral("TP_V_factAutomatica_txtAsunto"));
      asunto.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
      asunto.replace(QStringLiteral("<NOMBRE>"), nombre, Qt::CaseInsensitive);
      QString mensaje = ModGlobal::CfgAux(QStringLiteral("TP_V_factAutomatica_txtmensaje"));
      mensaje.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
      mensaje.replace(QStringLiteral("<NOMBRE>"), nombre, Qt::CaseInsensitive);
      if (mensaje.contains(QStringLiteral("<FORMADEPAGO>"), Qt::CaseInsensitive)) {
        const QString forma = ModGlobal::CfgAux(QStringLiteral("FormaDePago_UN_") +
                                                vb::Trim(ModGlobal::Estado().UnidadNegocioActual));
        mensaje.replace(QStringLiteral("<FORMADEPAGO>"), forma, Qt::CaseInsensitive);
      }
      if (mensaje.contains(QStringLiteral("<DETALLEFACTURA>"), Qt::CaseInsensitive)) {
        data::DB_Dll& db = Db();
        ado::Recordset rs;
        db.AbrirRecordset(QStringLiteral("select * from v_mv_cpte where tc = ") + db.SQLValue(vb::Variant(tipo)) +
                              QStringLiteral(" and idcomprobante = ") + db.SQLValue(vb::Variant(clave)),
                          rs);
        if (rs.State() == ado::adStateOpen && !rs.Eof()) {
          const QString importe = util::TextoCampo(rs.Fields(QStringLiteral("Importe")).Value());
          const QString detalle = QStringLiteral("Fecha Cpte: ") + vb::CStr(rs.Fields(QStringLiteral("fecha")).Value()) +
                                  QStringLiteral(" Nro: ") + clave + QStringLiteral(" Total: $ ") +
                                  vb::CStr(ModGlobal::FmtMoneda(importe, vb::Variant(2), 1));
          mensaje.replace(QStringLiteral("<DETALLEFACTURA>"), detalle, Qt::CaseInsensitive);
        }
        if (rs.State() == ado::adStateOpen) db.CierraRecordset(rs);
      }
      envio.FijaAsunto(asunto);
      envio.FijaMensaje(mensaje);
    }
    const bool enviaSolo = envio.EstadoEnvioAutomatico() == 1;
    envio.FijaChkAutomatico(enviaSolo);
    envio.FijaMostrarAntes(!enviaSolo);
    if (automatico) {
      if (Si(ModGlobal::Cfg(QStringLiteral("TP_V_factAutomatica_ExceMailProf"))) && Es(tipo, "FP")) return;
      const QString vendedor = vb::Trim(w.TextoCampo(QStringLiteral("idvendedor")));
      const QString lista = vb::Trim(ModGlobal::CfgAux(QStringLiteral("TP_V_factAutomatica_ExceMailVdor")));
      for (const QString& codigo : lista.split(QLatin1Char(','))) {
        // An empty item (a blank list, two commas) names no seller.
        if (!vb::Trim(codigo).isEmpty() && vb::Trim(codigo).compare(vendedor, Qt::CaseInsensitive) == 0) return;
      }
    }
    forzar = true;
  } else if (automatico) {
    return;
  }
  envio.VerificaeMail(w.TextoCampo(QStringLiteral("cuenta")), tipo, clave, false, forzar, fijo);
}

// ---- the last stretch of the save command -----------------------------------------------------

PasoGrabar FrmMvVentas::PosteriorGrabar(CorridaGrabar& corrida) {
  ServiciosImpresion& imp = ServiciosImpresion::Actual();
  const QString tipo = FNTC();
  const auto clave = [&] {
    return ClaveDelEncabezado(*this).Texto();
  };
  PasoGrabar fin = PasoGrabar::Cierre;
  const std::vector<data::Paso> pasos = {
      // 1. A saved order that breaks the business rules is blocked and announced.
      [&] {
        if (Es(tipo, "NP") && !Comprobante.ErrorValidacion) {
          QString observaciones;
          BloqueaNotaPedido(true, observaciones);
        }
        return true;
      },
      // 2. A credit application: its instalments and its print (printed even when the
      // instalments could not be made).
      [&] {
        if (!Comprobante.EsSolicitudCredito) return true;
        const QString id = clave();
        data::IgnoraErrores([&] { ServiciosSolicitudCredito::Actual().GeneraCuotasSolicitud(Comprobante.CuotasSolicitudCredito, id, tipo); });
        bool impreso = false;
        data::IgnoraErrores([&] {
          imp.GeneraAuxiliarComprobantes(tipo, TextoCampo(QStringLiteral("SUCURSAL")), TextoCampo(QStringLiteral("NUMERO")),
                                         TextoCampo(QStringLiteral("LETRA")), kReimpresion, 1, kTextosVacios);
        });
        data::IgnoraErrores([&] {
          impreso = imp.ImprimeReporte(DestinoReporte::Pantalla, QStringLiteral("Solicitud_credito"), FormulasImpresion,
                                       QStringLiteral("{V_MV_CPTE.TC} = '") + tipo +
                                           QStringLiteral("' AND {V_MV_CPTE.IDCOMPROBANTE}='") + id + QStringLiteral("'"));
        });
        if (!impreso) AvisaSinImpresion(sbStatusBar, QStringLiteral("la solicitud de credito ") + id);
        return true;
      },
      // 3. An electronic voucher is printed here, once its authorisation exists, under the
      // number the save recorded (the authority may have given another than the header shows).
      [&] {
        if (!Inicio.ModoFacturaElectronica && !Comprobante.EsComprobanteElectronico) return true;
        QString id = clave();
        const QString grabado = Grabacion.IdComprobanteGrabado;
        if (!grabado.isEmpty() && id.compare(grabado, Qt::CaseInsensitive) != 0) id = grabado;
        if (!Pulsado(TbarImp, kBotonImprimir)) return true;
        const int lineas = LineasCapitulos();
        if (lblDetalle) lblDetalle->setText(QStringLiteral("Comienzo Rutina Impresion de Comprobante"));
        ImprimeComprobanteGrabado(sbStatusBar, tipo, id, lineas, FormulasImpresion);
        if (lblDetalle) lblDetalle->setText(QStringLiteral("Finalizando Impresion de Comprobante"));
        return true;
      },
      // 4. The automatic e-mail.
      [&] {
        RegistraPerf(kPerfAntesMail, corrida.Inicio);
        Posterior().VerificaMail();
        return true;
      },
      [&] {
        RegistraPerf(kPerfDespuesMail, corrida.Inicio);
        return true;
      },
      // 5. A point-of-sale proforma without the print toggle goes to the 80 mm report.
      [&] {
        if (Pulsado(TbarImp, kBotonImprimir) || !Comprobante.EsModoTrabajoTPV || !Es(tipo, "FP")) return true;
        bool impreso = false;
        data::IgnoraErrores([&] {
          impreso = imp.ImprimeReporte(DestinoReporte::Impresora, QStringLiteral("AC80MM"), FormulasImpresion, QString());
        });
        if (!impreso) AvisaSinImpresion(sbStatusBar, QStringLiteral("la proforma ") + clave());
        return true;
      },
      // 6. The automatic-vouchers mode: the window is unloaded and hidden, and the command ends
      // here; the automatic run prepares the next voucher.
      [&] {
        if (!ModGlobal::Estado().pAUTOCptes) return true;
        RegistraPerf(kPerfAuto, corrida.Inicio);
        bool cancelar = false;
        Form_Unload(cancelar);
        hide();
        Comando.ProcesandoComando = false;
        fin = PasoGrabar::Sale;
        return false;
      },
      // 7. The next voucher.
      [&] {
        if (!Entrega.GrabacionPorPedido) Posterior().PreparaProximoComprobante();
        return true;
      },
      [&] {
        // The point-of-sale mode keeps its default customer.
        if (vb::Trim(TextoCampo(QStringLiteral("Cuenta"))).isEmpty() || !Comprobante.EsModoTrabajoTPV) return true;
        BuscaCpteDefault();
        DetalleAplicacion();
        if (TXTFIELDS[0]) TXTFIELDS[0]->setFocus();
        CampoValida(TXTFIELDS[0]);
        CampoValida(TXTFIELDS[1]);
        if (TxtAux1) TxtAux1->setFocus();
        return true;
      },
      [&] {
        ++Comando.CantidadGrabados;
        if (Comando.CantidadGrabados == Inicio.LimiteMemFac) Posterior().ReiniciaPrograma();
        return true;
      },
      [&] {
        // The totals engine is made again for the next voucher.
        totales_.reset();
        return true;
      },
  };
  ModGlobal::CorrerRutina(QStringLiteral("UtilTql1_click"), pasos);
  return fin;
}

namespace {

// The reads the preparation of the next voucher makes whatever the voucher held, for it to read
// them ahead.
QStringList LecturasDelProximoComprobante() {
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.DbDllPrincipal();
  QStringList l;
  // The business unit's company data (Inicializa) and VAT rates (the totals engine), the user's
  // row (the deposit, the user's own point of sale), and the books, which answer the type's
  // system (the grids), letters and number switch.
  l << db.ConsultaDatosTabla(QStringLiteral("v_ta_unidadNegocio"), util::CodigoSQL(sesion.UnidadNegocioActual, 4),
                             QStringLiteral("codigo"))
    << data::ConsultaFilaUsuario(db, sesion.UsuarioActual) << ast::ConsultaLibrosDeLaGrabacion();
  return l;
}

}  // namespace

void PosteriorGrabacion::PreparaProximoComprobante() {
  // The empty voucher reads the same reference rows from several of its steps (the business
  // unit, the user, the type's books): each text is read once. The memo lives for this
  // preparation only, after the save's commit, and ends by itself at any write. Where the engine
  // takes several reads in one message, the reads the preparation makes whatever the voucher
  // held go ahead together, with the other reads the last preparation made (the deposits, the
  // print settings...: mostly the same texts from one voucher to the next; their rows are read
  // afresh); where each read goes one by one that would only move them.
  // The window shows the new voucher in one paint, when it is ready.
  const ui::RepintadoSuspendido sinRepintar(w.window());
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.DbDllPrincipal();
  std::optional<ado::ReadMemoScope> lecturas;
  if (!db.gCnn.ReadMemo()) lecturas.emplace(db.gCnn);
  const ado::driver::DriverConnection* motor = db.gCnn.Driver();
  std::optional<ado::LearntReads> aprendidas;
  if (lecturas && motor && motor->sendsBatches() && db.gOpenFlag) {
    aprendidas.emplace(db.gCnn, lecturasProximoAnteriores_, db.TextosDeLectura(LecturasDelProximoComprobante()));
  }
  // The user's row and the business unit's row, read once for this preparation, serve its later
  // readers (the user's deposit and own point of sale, the unit's deposits). A row that cannot be
  // read here is read, with its message, where it is needed.
  const data::AmbitoFilaUsuario filaUsuarioUnaVez;
  if (db.gOpenFlag) {
    data::SinMensajesDb silencio(db);
    data::IgnoraErrores([&] { data::LeeFilaUsuario(db, sesion.UsuarioActual); });
  }
  w.Inicializa();
  w.DetalleAplicacion();
}

void PosteriorGrabacion::ReiniciaPrograma() {
  // The new copy gets this one's parameter text on its standard input, never on its command
  // line: the text carries the user's password.
  const QString programa = ModGlobal::ProgramaEnCarpeta(ModGlobal::NombreEjecutable());
  const QString parametros = w.Inicio.gLineaDeComando;
  std::int64_t pid = 0;
  if (vb::Trim(parametros).isEmpty()) {
    shell::LaunchRequest pedido;
    pedido.program = programa;
    pedido.workingFolder = shell::Services::Actual().folders().ProgramFolder();
    const shell::LaunchResult r = shell::Services::Actual().launcher().Launch(pedido);
    pid = r.started ? r.pid : 0;
  } else {
    pid = ModGlobal::IniciaProgramaSuite(programa, parametros);
  }
  if (pid == 0) {
    // Without a new copy this one stays open: closing it would leave the station without the
    // program.
    ModGlobal::AgregaLineaLogErrores(ModGlobal::LineaLogErrores(
        vb::Clock::Actual().Now(), QStringLiteral("UtilTql1_click"),
        QStringLiteral("No se pudo reiniciar el programa: ") + programa, 0));
    data::IgnoraErrores([&] {
      if (w.sbStatusBar && w.sbStatusBar->Indice(QStringLiteral("MENSAJE")) > 0)
        w.sbStatusBar->SetTexto(QStringLiteral("MENSAJE"), QStringLiteral("No se pudo reiniciar el programa"));
    });
    return;
  }
  bool cancelar = false;
  w.Form_Unload(cancelar);
}

}  // namespace voucher
