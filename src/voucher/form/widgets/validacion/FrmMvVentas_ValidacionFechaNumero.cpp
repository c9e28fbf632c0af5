// The field validation branches of FrmMvVentas for the postal code, the delivery, the due date
// and the voucher date, and for the voucher key: point of sale, number and letter (the letter
// decides whether the key names a new voucher, a stored one to refuse, reload or renumber, or an
// annulled one), with the fiscal-printer step that ends the letter branch. What reads the stored
// vouchers for them (the journal's latest date, who annulled a voucher, the invoice a voucher was
// applied to) is voucher/load's (ChequeosComprobante, ChequeosFechaNumero.cpp).
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/ModGlobal.h"
#include "voucher/save/CajaAlmacenada.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

bool EsFecha(const QString& texto) { return !vb::Trim(texto).isEmpty() && vb::IsDate(vb::Variant(vb::Trim(texto))); }

QDateTime AFecha(const QString& texto) { return vb::Variant(vb::CDate(vb::Variant(vb::Trim(texto)))).ToDateTime(); }

const QString kPuntoVentaIncorrecto = QStringLiteral(
    "El punto de venta informado no corresponde con la configuracion del comprobante ingresado.\r\nVerifique las Tablas "
    "de Comprobantes");

// The types whose stored key the fiscal controller or electronic invoicing may reuse.
bool TipoFiscalReutilizable(const QString& tc) {
  return vb::IgualAAlguno(tc, {"FC", "FC-C", "FC-R", "TK", "TKFC", "RM", "NC"});
}

}  // namespace

FrmMvVentas::FinRama RamasValidacion::RamaFechaNumero(LlamadaValidacion& v) {
  const QString& c = v.CampoEvaluado;
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  if (Igual(c, "CodigoPostal")) {
    // Any postal code is accepted; an empty one is the working value "0" and the box stays empty.
    if (v.ValorCampo.isEmpty()) v.ValorCampo = QStringLiteral("0");
    return FinRama::Normal;
  }
  if (Igual(c, "IDREPARTO")) {
    bool error = false;
    const bool acepta = w_.ChequeosDeComprobante().ValidaReparto(v.ValorCampo, v.MensajeValidacion, error, w_.Cabecera.IdReparto);
    if (!acepta || error) return rechaza(v.MensajeValidacion);
    return FinRama::Normal;
  }
  if (Igual(c, "VENCIMIENTO")) {
    auto* caja = qobject_cast<QLineEdit*>(v.control);
    if (v.ValorCampo.isEmpty()) {
      // The voucher date is proposed; validating again confirms it.
      if (caja) caja->setText(w_.TXTFIELDS[10]->text());
      return rechaza(QStringLiteral("Debe informar la fecha de VENCIMIENTO!!!"));
    }
    if (!EsFecha(v.ValorCampo)) return rechaza(QStringLiteral("La Fecha de vencimiento Ingresada no es valida!!!"));
    if (EsFecha(w_.TXTFIELDS[10]->text()) && AFecha(w_.TXTFIELDS[10]->text()) > AFecha(v.ValorCampo)) {
      return rechaza(QStringLiteral("La Fecha de vencimiento Ingresada no puede ser menor a la fecha del comprobante!!!"));
    }
    if (!w_.Comprobante.RecalculandoLineas && w_.TXTFIELDS[20]->isVisible() && w_.TXTFIELDS[20]->isEnabled()) {
      w_.TXTFIELDS[20]->setFocus();
    }
    return FinRama::Normal;
  }
  if (Igual(c, "FECHA")) return RamaFecha(v);
  if (Igual(c, "SUCURSAL")) return RamaSucursal(v);
  if (Igual(c, "NUMERO")) return RamaNumero(v);
  return RamaLetra(v);
}

// ---- the voucher date

FrmMvVentas::FinRama RamasValidacion::RamaFecha(LlamadaValidacion& v) {
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  auto& sesion = ModGlobal::Estado();
  if (v.ValorCampo.isEmpty()) {
    if (auto* caja = qobject_cast<QLineEdit*>(v.control)) {
      caja->setText(vb::Clock::Actual().Now().date().toString(QStringLiteral("dd/MM/yyyy")));
    }
    return rechaza(QStringLiteral("Debe informar la fecha!!!"));
  }
  if (!EsFecha(v.ValorCampo)) return rechaza(QStringLiteral("La Fecha Ingresada no es valida!!!"));
  if (w_.Comprobante.TCActual != QLatin1String("NP") && w_.Comprobante.TCActual != QLatin1String("PR")) {
    // The period of the date typed, also when the date is then refused.
    sesion.Periodo = ModGlobal::ObtienePeriodo(v.ValorCampo);
    if (!ast::EnFechaOperativa(AFecha(v.ValorCampo))) {
      return rechaza(QStringLiteral("La Fecha Ingresada no esta dentro del Rango Posible"));
    }
  }
  if (v.ValorCampo != w_.Cabecera.UltimaFechaValidada) w_.Comprobante.SaldoObtenido = QStringLiteral("No Obtenido");
  sesion.FechaOperativaActual = v.ValorCampo;
  w_.Cabecera.UltimaFechaValidada = v.ValorCampo;

  const QString base = w_.FNTC();
  // The latest journal date of the point of sale (voucher/load: ChequeosFechaNumero.cpp).
  const QString rechazo = w_.ChequeosDeComprobante().FechaAnteriorAlLibro(base);
  if (!rechazo.isEmpty()) return rechaza(rechazo);
  const QString cerrada = w_.CajaCerradaParaFecha(base, v.ValorCampo);
  if (!cerrada.isEmpty()) return rechaza(cerrada);
  return FinRama::Normal;
}

QString FrmMvVentas::CajaCerradaParaFecha(const QString& base, const QString& fecha) {
  const auto& sesion = ModGlobal::Estado();
  if (!vb::IgualAAlguno(base, {"FC", "NC", "ND", "TK", "TKFC", "FP", "NCFP"})) return QString();
  const auto cerrada = [](const QString& caja, const QString& dia) {
    if (ServiciosValidacion::Actual().EstadoCaja(caja, dia) != QLatin1String("Cerrado")) return QString();
    return QStringLiteral("La caja ") + vb::Trim(caja) + QStringLiteral(" se encuentra cerrada para la fecha ") + dia;
  };
  // A stored voucher corrected keeps its money in the box and day that took it: a box closed for
  // that day refuses the correction at every workstation.
  if (Inicio.EsModificacionFacturas || Inicio.EsModificacionRemitos) {
    const QString id =
        ClaveComprobante(TextoCampo(QStringLiteral("SUCURSAL")), TextoCampo(QStringLiteral("NUMERO")), TextoCampo(QStringLiteral("LETRA")))
            .Texto();
    const caja::CajaDelAlmacenado almacenado = caja::Lee(base, id);
    if (!almacenado.caja.isEmpty() && !almacenado.fecha.isEmpty() &&
        !(caja::MismaCaja(almacenado.caja, sesion.CajaActual) && almacenado.fecha == fecha)) {
      const QString texto = cerrada(almacenado.caja, almacenado.fecha);
      if (!texto.isEmpty()) return texto;
    }
  }
  return cerrada(sesion.CajaActual, fecha);
}

void FrmMvVentas::AvisaCajaCerrada(const QString& Fecha) {
  const QString fecha = vb::Trim(Fecha.isEmpty() ? TextoCampo(QStringLiteral("FECHA")) : Fecha);
  if (!EsFecha(fecha)) return;
  const QString cerrada = CajaCerradaParaFecha(FNTC(), fecha);
  if (cerrada.isEmpty()) return;
  // Told where the date is set, before a voucher is typed on it; the date box has the focus.
  ui::Operador::Actual().MsgBox(cerrada, ui::vbCritical, QStringLiteral("Aviso al operador"));
  if (QLineEdit* caja = CampoEncabezado(QStringLiteral("FECHA")); caja && caja->isEnabled()) {
    caja->setFocus();
    caja->selectAll();
  }
}

// ---- point of sale and number

FrmMvVentas::FinRama RamasValidacion::RamaSucursal(LlamadaValidacion& v) {
  const bool modoEdicion = w_.Inicio.EsModificacionPedidos || w_.Inicio.EsModificacionRemitos || w_.Inicio.EsModificacionPresupuestos;
  auto* caja = qobject_cast<QLineEdit*>(v.control);
  if (!w_.Cabecera.DestinoFiscal) {
    if (w_.Comprobante.EsProformaInterna) {
      v.ValorCampo = QStringLiteral("9999");
      if (caja) caja->setText(v.ValorCampo);
    }
    if (!v.ValorCampo.isEmpty()) {
      if (util::TextoANumero(v.ValorCampo) == 0) {
        w_.Comprobante.ErrorValidacion = true;
        v.MensajeValidacion = QStringLiteral("Debe Informar la sucursal de Comprobante");
        return FinRama::Error;
      }
      if (caja) caja->setText(ClaveComprobante::ConCeros(v.ValorCampo, 4));
    }
    QString numero;
    if (!ast::ProximoNroComprobante(w_.FNTC(), v.ValorCampo, w_.TextoCampo(QStringLiteral("LETRA")), numero, false, QString())) {
      if (modoEdicion) return FinRama::Salir;
      w_.Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = kPuntoVentaIncorrecto;
      return FinRama::Error;
    }
    if (!w_.Comprobante.RecalculandoLineas) {
      if (modoEdicion) return FinRama::Salir;
      w_.PoneCampo(QStringLiteral("numero"), numero);
    }
  }
  // The preset perception rate depends on the point of sale: it is obtained again.
  ModGlobal::Estado().AlicuotaPercepcionIIBB.clear();
  if (w_.Cabecera.SucursalIngresada.isEmpty()) w_.Cabecera.SucursalIngresada = v.ValorCampo;
  w_.VerificaAlicPerc();
  w_.LecturasDeCabecera().CargarDeposito();
  return FinRama::Normal;
}

FrmMvVentas::FinRama RamasValidacion::RamaNumero(LlamadaValidacion& v) {
  if (w_.Cabecera.DestinoFiscal || v.ValorCampo.isEmpty()) return FinRama::Normal;
  if (auto* caja = qobject_cast<QLineEdit*>(v.control)) caja->setText(ClaveComprobante::ConCeros(v.ValorCampo, 8));
  if (util::TextoANumero(v.ValorCampo) != 0) return FinRama::Normal;
  if (w_.Comprobante.RecalculandoLineas && (w_.Inicio.ModoFacturaElectronica || w_.Comprobante.EsComprobanteElectronico)) {
    w_.AsignarNumeroComprobante(false);
    return FinRama::Normal;
  }
  w_.Comprobante.ErrorValidacion = true;
  v.MensajeValidacion = QStringLiteral("Debe Informar el Numero de Comprobante");
  return FinRama::Error;
}

// ---- the letter: a new, stored or annulled voucher

void RamasValidacion::RenumeraPorTomado() {
  w_.AsignarNumeroComprobante(true);
  // Another workstation took the number: the window's saves take the book's turn from now on, and
  // the operator is told the number the voucher is stored under.
  w_.Entrega.NumeracionDisputada = true;
  w_.Entrega.NumeroReasignado = w_.TextoCampo(QStringLiteral("SUCURSAL")) + QStringLiteral(" ") +
                                w_.TextoCampo(QStringLiteral("NUMERO")) + w_.TextoCampo(QStringLiteral("LETRA"));
}

FrmMvVentas::FinRama RamasValidacion::RamaLetra(LlamadaValidacion& v) {
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  ui::Operador& op = ui::Operador::Actual();
  ServiciosValidacion& servicios = ServiciosValidacion::Actual();
  auto& sesion = ModGlobal::Estado();
  const QString base = w_.FNTC();
  const QString sucursal = ClaveComprobante::ConCeros(w_.TextoCampo(QStringLiteral("SUCURSAL")), 4);
  const QString numero = ClaveComprobante::ConCeros(w_.TextoCampo(QStringLiteral("NUMERO")), 8);
  QString letra = vb::Trim(w_.TextoCampo(QStringLiteral("LETRA")));
  const bool modoEdicion = w_.Inicio.EsModificacionPedidos || w_.Inicio.EsModificacionRemitos || w_.Inicio.EsModificacionPresupuestos;
  const bool modoModificacion = modoEdicion || w_.Inicio.EsModificacionFacturas || w_.Inicio.EsModificacionRecepcion;

  if (v.ValorCampo.isEmpty() && !w_.TextoCampo(QStringLiteral("SUCURSAL")).isEmpty()) {
    return rechaza(QStringLiteral("Debe Informar la letra del Comprobante"));
  }
  if (!v.ValorCampo.isEmpty() && !vb::IgualAAlguno(v.ValorCampo, {"A", "B", "C", "E", "R", "X", "M"})) {
    return rechaza(QStringLiteral("La Letra Informada es Incorrecta, debe ser A, B, C, E, R, X, M"));
  }
  if (!w_.Cabecera.DestinoFiscal) {
    QString proximo;
    if (!ast::ProximoNroComprobante(base, sucursal, letra, proximo, false, sesion.UnidadNegocioActual)) {
      if (modoEdicion) return FinRama::Salir;
      return rechaza(kPuntoVentaIncorrecto);
    }
    if (!ast::ValidaNumeroComprobante(base, sucursal, numero, letra, v.MensajeValidacion,
                                      w_.TextoCampo(QStringLiteral("Fecha")))) {
      w_.Comprobante.ErrorValidacion = true;
      return FinRama::Error;
    }
  }
  if (base != QLatin1String("NP") && !w_.Comprobante.RecalculandoLineas && !w_.Inicio.EsModificacionFacturas &&
      v.ValorCampo != w_.Cabecera.UltimaLetraValidada && !w_.Cabecera.UltimaLetraValidada.isEmpty()) {
    // Numbering is per letter: a changed letter takes that letter's next number.
    w_.AsignarNumeroComprobante(false);
  }

  // The stored header of the key (the number may have changed with the letter).
  const QString sucursalClave = ClaveComprobante::ConCeros(w_.TextoCampo(QStringLiteral("SUCURSAL")), 4);
  const QString numeroClave = ClaveComprobante::ConCeros(w_.TextoCampo(QStringLiteral("NUMERO")), 8);
  const QString letraClave = vb::Trim(w_.TextoCampo(QStringLiteral("LETRA")));
  const QString id = ClaveComprobante(sucursalClave, numeroClave, letraClave).Texto();
  data::DB_Dll& db = maestros::Principal();
  const bool guardado = ModGlobal::BuscaRegistro(
      QStringLiteral("V_MV_CPTE"), id, QStringLiteral("IDCOMPROBANTE"), &w_.Inicio.RsCabeceraCpte, 8,
      QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(id) + QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
          db.SQLValue(util::CodigoSQL(base, 4)));
  // During the save, a key held perhaps by this voucher's own earlier attempt, whose COMMIT got
  // no answer, is not another voucher's: the save finds out whose row it is before it sends
  // anything, and the number stays.
  const bool propio = guardado && w_.Comprobante.RecalculandoLineas && w_.Grabacion.EnDudaDe(base, id);

  if (guardado && !propio) {
    const QString anulada = vb::Trim(maestros::Campo(w_.Inicio.RsCabeceraCpte, QStringLiteral("anulada")));
    const bool esAnulada = !anulada.isEmpty() && !vb::IgualAAlguno(anulada, {"0", "FALSE", "FALSO", "NO", "N"});
    if (esAnulada) {
      const bool reutiliza = (TipoFiscalReutilizable(base) && w_.Cabecera.DestinoFiscal) ||
                             (w_.Inicio.ModoFacturaElectronica && w_.Comprobante.EsComprobanteElectronico);
      if (reutiliza) {
        // The annulled voucher holds a key the controller or the tax authority gives again: the
        // operator decides whether it is deleted.
        const QString nombre = base + QStringLiteral(" ") + sucursalClave + QStringLiteral(" ") + numeroClave + letraClave;
        const int respuesta = op.MsgBox(
            QStringLiteral("El comprobante ") + nombre +
                QStringLiteral(" se encuentra anulado y ocupa la numeracion del comprobante actual.\r\n"
                               "Desea eliminarlo definitivamente para volver a cargarlo?"),
            ui::vbYesNo | ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR!"));
        if (respuesta == ui::vbYes) {
          // The deletion runs in one transaction and tells the operator itself why it could not.
          w_.AnulacionCompleta(base, sucursalClave, numeroClave, letraClave);
          return FinRama::Salir;
        }
      }
      // Who annulled it.
      w_.ChequeosDeComprobante().AvisaAnulado(id);
      return FinRama::Salir;
    }

    // Stored and not annulled.
    bool sigue = true;
    if (TipoFiscalReutilizable(base) && w_.Cabecera.DestinoFiscal) {
      const int respuesta = op.MsgBox(
          QStringLiteral("Atencion, el comprobante ") + base + QStringLiteral(" ") + sucursalClave + QStringLiteral(" ") +
              numeroClave + letraClave + QStringLiteral(" ya se encuentra registrado,") +
              QStringLiteral("-Desea que el Sistema lo renumere automaticamente para volver a cargar el comprobante actual...?"),
          ui::vbYesNo | ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR!"));
      if (respuesta == ui::vbYes) {
        servicios.GeneraFacturaEnBaseAOtra(base, sucursalClave, numeroClave, letraClave, QStringLiteral("1") + ClaveComprobante::ConCeros(sucursalClave, 3));
        return FinRama::Salir;
      }
    } else if (base == QLatin1String("FC") && w_.Comprobante.EsComprobanteElectronico) {
      w_.RenumeraPorElectronica(base, sucursalClave, numeroClave, letraClave);
    }
    if (base == QLatin1String("NP") && !w_.Comprobante.RecalculandoLineas) {
      w_.Cabecera.CpteCargado = true;
      w_.ValidacionesNotasPedidos(v.MensajeValidacion);
      if (w_.Comprobante.ErrorValidacion) return FinRama::Error;
      sigue = false;
    }
    if (sigue) {
      if (w_.Inicio.EsModificacionPresupuestos) w_.Cabecera.CpteCargado = true;
      if (w_.Cabecera.DestinoFiscal) {
        return rechaza(QStringLiteral("El Comprobante ya fue Cargado!, si esta utilizando un Controlador Fiscal, debera "
                                      "Eliminar (Desde el Menro utilidades) el Comprobante ") +
                       base + QStringLiteral(" ") + id);
      }
      if (w_.Comprobante.RecalculandoLineas && !w_.Cabecera.CpteCargado && !modoModificacion) {
        // During the save a taken number is replaced by the next free one. A stored voucher being
        // corrected is the one under its key: it keeps its number, and nothing is told.
        RenumeraPorTomado();
      } else if (!modoModificacion) {
        return rechaza(QStringLiteral("El Comprobante ya fue Cargado!!!"));
      }
      if (w_.Inicio.EsModificacionRemitos || w_.Inicio.EsModificacionFacturas || w_.Inicio.EsModificacionRecepcion ||
          w_.Inicio.EsModificacionPresupuestos) {
        if (!w_.Comprobante.RecalculandoLineas) {
          w_.Comprobante.CargadoDesdeOrigen = false;
          w_.Cabecera.CpteSoloLectura = false;
          w_.RecargaComprobante(base, id, w_.Inicio.RsCabeceraCpte);
          if (Igual(vb::Trim(maestros::Campo(w_.Inicio.RsCabeceraCpte, QStringLiteral("TcOrigen"))), "NP")) {
            v.MensajeValidacion = QStringLiteral("El Comprobante fue originado por la Nota de Pedido  ") +
                                  vb::Trim(maestros::Campo(w_.Inicio.RsCabeceraCpte, QStringLiteral("ComprobanteOrigen"))) +
                                  QStringLiteral(" NO ES RECOMENDABLE MODIFICAR COMPROBANTES ORIGINADOS POR UN PEDIDO!");
            op.MsgBox(v.MensajeValidacion, ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
          }
        }
        const QString facturado =
            w_.ChequeosDeComprobante().FacturadoDe(base, sucursalClave, numeroClave, letraClave);
        if (!facturado.isEmpty()) return rechaza(QStringLiteral("El Comprobante ya fue Facturado... ") + facturado);
      }
    }
    if (w_.Inicio.EsModificacionPedidos) {
      w_.ModificacionPedidos(base, sucursalClave, numeroClave, letraClave,
                          maestros::Campo(w_.Inicio.RsCabeceraCpte, QStringLiteral("IdComplemento")), w_.Inicio.RsCabeceraCpte,
                          w_.Cabecera.IdRepartoRM, v.MensajeValidacion);
      if (w_.Comprobante.ErrorValidacion) return FinRama::Error;
    }
  } else if (!guardado) {
    if (modoModificacion) return rechaza(QStringLiteral("El Comprobante no existe!!!"));
    vb::Currency neto, total, iva;
    if (ast::ImportesLibroIVAAsiento(base, sucursalClave, numeroClave, letraClave, neto, total, iva)) {
      // The entry is read as it is now. A voucher and its entry are committed together: when its
      // header is there too, another workstation stored it since the header was read, and during
      // the save its number is replaced by the next free one as for any taken number.
      const bool guardadoAhora = guardas::CpteGuardado(db, base, id);
      if (!guardadoAhora || !w_.Comprobante.RecalculandoLineas || w_.Cabecera.CpteCargado) {
        return rechaza(QStringLiteral("El Comprobante ya fue Cargado!!!"));
      }
      RenumeraPorTomado();
    }
    w_.Cabecera.EsAlta = true;
    w_.Cabecera.EsModificacion = false;
    w_.Cabecera.EsBaja = false;
  }

  w_.Cabecera.UltimaLetraValidada = v.ValorCampo;
  if (!w_.Comprobante.RecalculandoLineas) {
    QString mensaje;
    if (!w_.PasoImpresoraFiscal(sucursalClave, numeroClave, mensaje)) return rechaza(mensaje);
  }
  return FinRama::Normal;
}

// ---- the fiscal printer

bool FrmMvVentas::PasoImpresoraFiscal(const QString& Sucursal, const QString& Numero, QString& mensaje) {
  if (Inicio.PFValidaNumeroAlGrabar && !Comprobante.RecalculandoLineas) return true;
  if (Comprobante.EsComprobanteElectronico) return true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Puntero {
    ~Puntero() { QApplication::restoreOverrideCursor(); }
  } puntero;
  Cabecera.HayFiscal = ServiciosInicio::Actual().HayImpresoraFiscal();
  const QString base = FNTC();
  if (!vb::IgualAAlguno(base, {"FC", "TK", "TKFC", "RM", "NC", "ND"}) || !Cabecera.HayFiscal) {
    Cabecera.DestinoFiscal = false;
    return true;
  }
  QString letra = vb::IgualAAlguno(base, {"TK", "RM"}) ? vb::Trim(TextoCampo(QStringLiteral("LETRA"))) : QStringLiteral("A");
  if (base != QLatin1String("TK") && vb::IgualAAlguno(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))), {"3", "4", "5"})) {
    if (base != QLatin1String("RM")) letra = QStringLiteral("B");
    PoneCampo(QStringLiteral("LETRA"), letra);
  }
  ServiciosValidacion& servicios = ServiciosValidacion::Actual();
  LblDestinoDefault->setText(QStringLiteral("Destino: ") + servicios.ObtieneImpresoraComprobante(base, letra));
  if (!servicios.ConfiguraImpresoraCpte(base, letra)) {
    mensaje = QStringLiteral("Tipo de Comprobante no Habilitado para el Controlador Fiscal!!!");
    return false;
  }
  if (!LblDestinoDefault->text().startsWith(QStringLiteral("Destino: Controlador Fiscal:"))) {
    Cabecera.DestinoFiscal = false;
    return true;
  }
  // Nothing would print it: refused before anything is stored or numbered by the controller.
  if (!servicios.ControladorFiscalDisponible()) {
    Cabecera.DestinoFiscal = false;
    mensaje = QStringLiteral("Este tipo de comprobante se imprime en el Controlador Fiscal, y este programa no tiene "
                             "controlador fiscal en esta plataforma: el comprobante no se puede grabar.") +
              QStringLiteral("\r\n") +
              QStringLiteral("Cambie el destino de impresion del tipo de comprobante en la configuracion de impresion.");
    return false;
  }
  QString sucursal = Sucursal;
  QString numero = Numero;
  servicios.ConsultaNumeroFiscal(base, letra, sucursal, numero);
  PoneCampo(QStringLiteral("SUCURSAL"), sucursal.isEmpty() ? sucursal : ClaveComprobante::ConCeros(sucursal, 4));
  PoneCampo(QStringLiteral("NUMERO"), numero);
  PoneCampo(QStringLiteral("LETRA"), letra);
  // NumerosEnabled(false): the key is the controller's.
  for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"}) {
    if (QLineEdit* caja = Campo(QString::fromLatin1(campo))) caja->setEnabled(false);
  }
  if (vb::Trim(numero).isEmpty()) {
    mensaje = QStringLiteral("No se puede conectar al controlador Fiscal");
    return false;
  }
  Cabecera.DestinoFiscal = true;
  return true;
}

}  // namespace voucher
