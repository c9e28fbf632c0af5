/*
 * Turns the start parameter, the caller's string and stored configuration into the state that
 * decides how the sales window opens. Modos fills the flags, the caller's items and
 * gParametroAdicional in the session; TablaComprobantes and ParametrosFinales then work from
 * those, so Modos has to run before both. State passes between the steps only through
 * EstadoInicio, the session and the stored configuration. Configuracion uses no start state and is
 * the one step that writes configuration values.
 */
#include "voucher/form/LecturaInicio.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/EstadoFrmMvVentas.h"
#include "voucher/form/servicios/ServiciosInicio.h"

namespace voucher {

using vb::Igual;

namespace {

QString Item(const QString& parametros, const char* clave) {
  return vb::CStr(ModGlobal::ObtieneParametro(parametros, QString::fromLatin1(clave), QStringLiteral("|")));
}

// The value of "@ParametroAdicional" in an internal caller's string: after the key up to the
// first ";" (or the end), every "=" removed, trimmed.
QString ParametroAdicionalDe(const QString& linea) {
  // The key is found in any case. In "@ParametroAdicional=SoloRemitos;@TC=NP" the key starts at 0
  // and is 19 characters long, and the ";" is at 31, so 12 characters are taken, "=SoloRemitos",
  // and the result is "SoloRemitos".
  static const QString kClave = QStringLiteral("@ParametroAdicional");
  const int i = linea.indexOf(kClave, 0, Qt::CaseInsensitive);
  // Without the key the result is empty, and Modos stores it all the same: an internal call that
  // names no parameter clears the one the session held.
  if (i < 0) return QString();
  const int fin = linea.indexOf(QLatin1Char(';'), i);
  QString valor = fin < 0 ? linea.mid(i + kClave.size()) : linea.mid(i + kClave.size(), fin - i - kClave.size());
  return vb::Trim(valor.remove(QLatin1Char('=')));
}

}  // namespace

QString EntradaTC(const QString& Caption, const QString& Codigo) { return Caption + QString(30, QLatin1Char(' ')) + Codigo; }

QString ColocaPeriodo(const QString& Texto, const QString& Fecha) {
  // Text without the marker returns before the date is converted, so Fecha matters only when there
  // is a period to write.
  if (!Texto.contains(QLatin1StringView("<PERIODO>"), Qt::CaseInsensitive)) return Texto;
  const vb::Variant fecha(Fecha);
  const QString periodo =
      QString::number(vb::Month(fecha)) + QLatin1Char('/') + QString::number(vb::Year(fecha)).rightJustified(4, QLatin1Char('0'));
  QString resultado = Texto;
  resultado.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
  return resultado;
}

void LecturaInicio::Modos(EstadoInicio& m, session::EstadoModGlobal& s) {
  // 1. The parameter text.
  QString parametros = m.LineaComandoProceso;
  // Only an internal call replaces the session's parameter. Otherwise gParametroAdicional keeps
  // the value it came with, and just the items further down are read from the command line.
  if (m.pLlamadaInterna) {
    parametros = m.gLineaDeComando;
    s.gParametroAdicional = ParametroAdicionalDe(m.gLineaDeComando);
  } else {
    m.gLineaDeComando = m.LineaComandoProceso;
  }
  // A reference to the session's own text, not a copy: step 8 may overwrite it, so every test on
  // the parameter has to stand before that step.
  const QString& p = s.gParametroAdicional;
  auto es = [&](const char* palabra) { return Igual(p, QString::fromLatin1(palabra)); };
  // 2, 3. Whole-parameter words.
  m.EsSoloRemitos = es("SoloRemitos");
  m.EsRemitosReparto = es("RemitosReparto");
  m.EsRemitoTR = es("RemitoTR");
  m.EsEnvioRepuesto = es("EnvioRepuesto");
  m.EsEnvioMantenimiento = es("EnvioMantenimiento");
  // The particular modes also raise the general one. This has to follow the plain assignment of
  // EsSoloRemitos, which would otherwise put it back to false.
  if (m.EsRemitosReparto || m.EsRemitoTR) m.EsSoloRemitos = true;
  m.EsSoloNotasPedido = es("SoloNotasPedido");
  // Raised here but not lowered when the word is absent, unlike the plain assignments around it; a
  // state that arrives with EsModificacionRemitos true keeps it.
  if (es("ModificacionRemitos")) m.EsModificacionRemitos = m.EsSoloRemitos = true;
  if (es("ModificacionPedidos")) m.EsModificacionPedidos = m.EsSoloNotasPedido = true;
  m.EsModificacionPresupuestos = es("ModificacionPresupuestos");
  m.EsModificacionRecepcion = es("ModificacionRecepcion");
  m.EsModificacionFacturas = es("ModificacionFacturas");
  m.EsSoloNotasPedidoCD = es("SoloNotasPedidoCD");
  m.EsRemitoTransferencia = es("RemitoTransferencia");
  m.EsDevolucionProveedores = es("DevolucionProveedores");
  // 4. Supplier debits, on the leading characters.
  m.EsDebitosProveedores = p.left(18).compare(QLatin1StringView("DebitosProveedores"), Qt::CaseInsensitive) == 0;
  // The leading "E" makes the 18-character test above fail, so this branch has to raise both flags
  // itself.
  if (p.left(19).compare(QLatin1StringView("EDebitosProveedores"), Qt::CaseInsensitive) == 0)
    m.EsEDebitosProveedores = m.EsDebitosProveedores = true;
  // 5. The side of the tables.
  m.TablasCuenta[0] = QStringLiteral("V");
  // The sales side sets two entries and leaves the third as the state holds it; the supplier cases
  // below replace all three.
  m.TablasCuenta[1] = QStringLiteral("V_TA_MotivoVta");
  if (m.EsDevolucionProveedores || m.EsEnvioRepuesto) {
    m.EsSoloRemitos = true;
    m.TablasCuenta = {QStringLiteral("C"), QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("VT_Proveedores")};
  }
  if (m.EsDebitosProveedores) {
    m.EsSoloRemitos = false;
    m.TablasCuenta = {QStringLiteral("C"), QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("VT_Proveedores")};
  }
  // 6. The caller's items.
  m.TCLlamada = Item(parametros, "@TC");
  m.SucursalLlamada = Item(parametros, "@Sucursal");
  m.NumeroLlamada = Item(parametros, "@Numero");
  m.LetraLlamada = Item(parametros, "@Letra");
  m.ClienteLlamada = Item(parametros, "@Cliente");
  // The marks are tested one after the other: "*NP" leaves "NP" with FP, while "*#NP" loses both
  // marks and ends with TKFC. They must be gone before step 7, which compares the bare code.
  if (m.TCLlamada.startsWith(QLatin1Char('*'))) {
    m.TCLlamada.remove(0, 1);
    m.TipoCpteForzado = QStringLiteral("FP");
  }
  if (m.TCLlamada.startsWith(QLatin1Char('#'))) {
    m.TCLlamada.remove(0, 1);
    m.TipoCpteForzado = QStringLiteral("TKFC");
  }
  // 7. The caller's source voucher.
  static const QStringList kOrigenes = {QStringLiteral("PR"), QStringLiteral("NP"), QStringLiteral("OT"),
                                        QStringLiteral("RM"), QStringLiteral("FP")};
  const QString tc = vb::Trim(m.TCLlamada);
  // Only presence is checked, so a number of "0" counts as given. One blank item is enough to
  // leave the flag untouched.
  if (!tc.isEmpty() && kOrigenes.contains(tc, Qt::CaseInsensitive) && !m.SucursalLlamada.isEmpty() &&
      !m.NumeroLlamada.isEmpty() && !m.LetraLlamada.isEmpty() && !m.ClienteLlamada.isEmpty())
    m.AbiertoConComprobante = true;
  // 8. The financial-discount credit note.
  if (vb::Trim(Item(parametros, "@EsDescuentoFinanciero")) == QLatin1StringView("1")) {
    m.EsDescuentoFinanciero = true;
    m.ImporteAplicarNCDF = util::TextoAImporte(Item(parametros, "@ImporteAplicarNCDF"));
    // From here the session's parameter is the voucher type, without its mark, and this is the
    // text ParametrosFinales later searches for "idform".
    s.gParametroAdicional = m.TCLlamada;
  }
}

void LecturaInicio::TablaComprobantes(EstadoInicio& m) {
  // 9. The voucher table and its first row.
  m.TablaCpte = QStringLiteral("V_MV_CPTE");
  // CreaTipoNotaPedido is reached only in the distribution centre mode, as the flag is tested
  // first. A TPV_CODIGO of "7" becomes "0007".
  if (m.EsSoloNotasPedidoCD && ServiciosInicio::Actual().CreaTipoNotaPedido())
    m.SucursalActual = vb::Format(vb::Variant(vb::Val(Cfg(QStringLiteral("TPV_CODIGO")))), QStringLiteral("0000"));
  Db().AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM ") + m.TablaCpte, m.RsCpte);
}

void LecturaInicio::Configuracion() {
  // The operating-date limit of the monitor or supervisor workstation.
  const QString puesto = util::NombrePC();
  // Any other workstation leaves the stored limit as it is.
  if ((Igual(puesto, Cfg(QStringLiteral("Monitor_Activo"))) || Igual(puesto, Cfg(QStringLiteral("Supervisor_Activo")))) &&
      CfgSi(QStringLiteral("UTILIZARFECHADIA"))) {
    ModGlobal::GrabaCfg(QStringLiteral("FECHAOPERHASTA"), vb::Variant(ModGlobal::FechaServidor()));
  }
  // The surcharge rate starts at 0 at every start (the write drops the key from the cache).
  if (vb::Val(Cfg(QStringLiteral("PIVAREC"))) > 0) ModGlobal::GrabaCfg(QStringLiteral("PIVAREC"), vb::Variant(QStringLiteral("0")));
}

void LecturaInicio::ParametrosFinales(EstadoInicio& m) {
  m.FacturaNPPreparadas = CfgSi(QStringLiteral("FacturaNPPreparadas"));
  m.LimiteCreditoSoloAviso = CfgSi(QStringLiteral("LimiteCreditoSoloAviso"));
  m.PideLugarEntrega = CfgSi(QStringLiteral("PideLugarEntrega"));
  m.VendedorObligatorio = CfgSi(QStringLiteral("VendedorObligatorio"));
  m.ListaObligatorio = CfgSi(QStringLiteral("ListaObligatorio"));
  m.PFValidaNumeroAlGrabar = CfgSi(QStringLiteral("PFValidaNumeroAlGrabar"));
  m.SoloPedidosPreparados = CfgSi(QStringLiteral("V_SoloPedidosPreparados"));
  m.RecargoTJTSinIVA = CfgSi(QStringLiteral("cfgRecargoTJTSinIVA"));
  m.EntregadoMostrador = CfgSi(QStringLiteral("entregado_mostrador"));
  m.gUnegocioDestino.clear();
  m.ConsultaPorCodigo = CfgSi(QStringLiteral("ConsultaPorCodigo"));
  // A parameter holding "idform" anywhere is an order to the distribution centre (after the
  // voucher table, so that the point of sale is not taken from TPV_CODIGO).
  if (ModGlobal::Estado().gParametroAdicional.contains(QLatin1StringView("idform"), Qt::CaseInsensitive))
    m.EsSoloNotasPedidoCD = true;
}

}  // namespace voucher
