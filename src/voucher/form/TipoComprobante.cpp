/*
 * Translates entries of the voucher-type list into a base type and variant flags, and derives
 * captions, print letters and mode tests from them. PliegaTipo takes the code from the end of the
 * entry and folds it without touching any state; AplicaVarianteTipo then copies the flags into the
 * window's state. The base type is not copied there, so the caller has to take it from the
 * variant.
 */
#include "voucher/form/TipoComprobante.h"

#include "voucher/form/EstadoFrmMvVentas.h"

#include "platform/vb/Strings.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

// An entry shorter than four characters is taken whole, so a bare "FC" also gives "FC".
QString CodigoDeEntrada(const QString& entrada) { return vb::Trim(entrada.right(4)); }

QString DescripcionDeEntrada(const QString& entrada) {
  // QString::left returns the whole string for a negative length, so without this test the entry
  // "FC" would become its own description.
  if (entrada.size() < 4) return QString();
  return vb::Trim(entrada.left(entrada.size() - 4).toUpper());
}

QString EntradaTipo(const QString& caption, const QString& codigo) {
  // The code is padded on the left to exactly four characters, "FC" becoming two blanks and "FC",
  // because CodigoDeEntrada and DescripcionDeEntrada cut the entry at that width.
  return caption + QString(30, QLatin1Char(' ')) + codigo.right(4).rightJustified(4, QLatin1Char(' '));
}

VarianteTipo PliegaTipo(const QString& entrada, bool modificacionFacturas) {
  VarianteTipo v;
  const QString codigo = CodigoDeEntrada(entrada);
  const QString c = codigo.toUpper();
  // A code that matches no branch keeps its own letter case here, while the listed ones end in
  // upper case.
  v.base = codigo;
  // These codes are their own base type and set no flag.
  if (c == QLatin1String("FC") || c == QLatin1String("NC") || c == QLatin1String("NCFP") || c == QLatin1String("ND") ||
      c == QLatin1String("RM") || c == QLatin1String("FP") || c == QLatin1String("NP") || c == QLatin1String("TKFC") ||
      c == QLatin1String("PR") || c == QLatin1String("REC")) {
    v.base = c;
  } else if (c == QLatin1String("FC-C")) {
    v.base = QStringLiteral("FC");
    v.EsFacturaContado = true;
  } else if (c == QLatin1String("FC-R")) {
    v.base = QStringLiteral("FC");
    v.EsFacturaYRemito = true;
  } else if (c == QLatin1String("FC-A")) {
    v.base = QStringLiteral("FC");
    v.EsFacturaAnticipo = true;
  } else if (c == QLatin1String("RM-F")) {
    v.base = QStringLiteral("RM");
    v.EsFacturaYRemito = true;
  } else if (c == QLatin1String("RM-C") || c == QLatin1String("FP-C")) {
    v.base = c.left(2);
    v.EsRemitoProformaContado = true;
  } else if (c == QLatin1String("RM-T")) {
    v.base = QStringLiteral("RM");
    v.EsRemitoTransporte = true;
  } else if (c == QLatin1String("RM-O")) {
    v.base = QStringLiteral("RM");
    v.EsRemitoTR = true;
  } else if (c == QLatin1String("TK")) {
    v.base = QStringLiteral("TK");
    v.EsFacturaContado = true;
  } else if (c == QLatin1String("EFC") || c == QLatin1String("ENC") || c == QLatin1String("END") ||
             c == QLatin1String("EFCE") || c == QLatin1String("ENCE") || c == QLatin1String("ENDE")) {
    // Skips the leading E: "ENC" gives "NC" and, with three characters, no SME flag; "ENCE" also
    // gives "NC" but its four characters set it.
    v.base = c.mid(1, 2);
    v.EsComprobanteElectronico = true;
    v.EsFacturaCreditoMiPyme = c.size() == 4;
  } else if (c == QLatin1String("EEFC") || c == QLatin1String("EENC") || c == QLatin1String("EEND")) {
    // Two letters precede the base here, so "EEFC" gives "FC" from its end. These codes also have
    // four characters but do not set the SME flag.
    v.base = c.right(2);
    v.EsComprobanteElectronico = true;
    v.EsExportacionElectronica = true;
  }
  // Must come after the chain, which would otherwise set the flag again.
  if (modificacionFacturas) v.EsComprobanteElectronico = false;
  return v;
}

QString CaptionCarga(const QString& entrada, bool modificacionFacturas) {
  const QString blancos(25, QLatin1Char(' '));
  const QString descripcion = vb::Trim(entrada).isEmpty() ? QString() : DescripcionDeEntrada(entrada);
  if (modificacionFacturas) return QStringLiteral("MODIFICACION de Comprobantes") + blancos + descripcion;
  return QStringLiteral("Carga de Comprobantes") + blancos + descripcion;
}

QString LetraDestino(const QString& base, bool remitoTR) {
  if (remitoTR) return QStringLiteral("R");
  if (Igual(base, "FP") || Igual(base, "TK")) return QStringLiteral("X");
  return QStringLiteral("B");
}

bool CuentaSinCliente(const QString& cuenta, const QString& tituloClientes) {
  const QString c = vb::Trim(cuenta);
  return c.isEmpty() || c.compare(vb::Trim(tituloClientes), Qt::CaseInsensitive) == 0;
}

bool EsTipoProforma(const QString& base) { return Igual(base, "FP") || Igual(base, "NCFP"); }

bool ModoConTablasPropias(const QString& parametroAdicional) {
  // Matched as prefixes, so text may follow the mode name. "DebitosProveedores" does not cover
  // "EDebitosProveedores", which starts differently, hence both are listed.
  for (const char* modo : {"EnvioRepuesto", "DevolucionProveedores", "EDebitosProveedores", "DebitosProveedores"}) {
    if (parametroAdicional.startsWith(QLatin1String(modo), Qt::CaseInsensitive)) return true;
  }
  return false;
}

bool EsFacturaCuentaYOrden(const QString& entrada, const QString& base) {
  // The caption has 26 characters, so the 30 taken include four of the blanks that EntradaTipo
  // adds, and trimming removes them. A longer caption with the same beginning does not match.
  return vb::Trim(entrada.left(30)) == QLatin1String("Factura por Cuenta y Orden") &&
         base.compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0;
}

void AplicaVarianteTipo(const VarianteTipo& v, EstadoComprobante& comprobante, EstadoInicio& inicio) {
  // Each flag is assigned even when false, so nothing remains of the type chosen before.
  comprobante.EsComprobanteElectronico = v.EsComprobanteElectronico;
  comprobante.EsFacturaCreditoMiPyme = v.EsFacturaCreditoMiPyme;
  comprobante.EsExportacionElectronica = v.EsExportacionElectronica;
  comprobante.EsFacturaContado = v.EsFacturaContado;
  comprobante.EsFacturaYRemito = v.EsFacturaYRemito;
  comprobante.EsFacturaAnticipo = v.EsFacturaAnticipo;
  comprobante.EsRemitoTransporte = v.EsRemitoTransporte;
  comprobante.EsRemitoProformaContado = v.EsRemitoProformaContado;
  inicio.EsRemitoTR = v.EsRemitoTR;
  // Only ever switched on here: choosing another type later does not clear the mode.
  if (v.EsRemitoTR) inicio.EsSoloRemitos = true;
}

}  // namespace voucher
