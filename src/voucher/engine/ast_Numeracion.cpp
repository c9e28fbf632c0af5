// ast: the next number of a voucher of any kind, moved past the numbers its kind already stores.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;
using vb::Igual;

namespace {

// The single value of a one-column read ("ULTIMO"), empty for no row or Null.
QString Ultimo(const QString& sql) {
  ado::Recordset rs;
  QString valor;
  if (Abre(sql, rs)) valor = Campo(rs, QStringLiteral("ULTIMO"));
  Db().CierraRecordset(rs);
  return valor;
}

bool Existe(const QString& sql) {
  ado::Recordset rs;
  const bool hay = Abre(sql, rs);
  Db().CierraRecordset(rs);
  return hay;
}

// The check of the proposed number's journal lines and the reads the caller makes next of the
// number, ahead in one message (each answers its first read, as if sent then).
void LeeConElNumero(const QString& tipo, const QString& sucursal, const QString& numero, const QString& letra,
                    const LecturasDelNumero& lecturasDelNumero) {
  if (!lecturasDelNumero || Igual(tipo, QStringLiteral("OC"))) return;
  QStringList lecturas = lecturasDelNumero(sucursal, numero, letra);
  if (lecturas.isEmpty()) return;
  lecturas.prepend(ConsultaAsientoComprobante(tipo, sucursal, numero, letra, QString(), true));
  Db().gCnn.ReadAheadOnce(lecturas);
}

QString MasUno(const QString& texto) { return Ceros(static_cast<qint64>(util::TextoANumero(texto)) + 1, 8); }

// Trips and stock movements: when the proposed identity is taken, the highest identity of the
// point of sale and letter plus one.
void ReglaIdentidad(const QString& tabla, const QString& tc, const QString& sucursal, QString& numero, const QString& letra) {
  const QString tipo = Lit(util::CodigoSQL(tc));
  if (!Existe(QStringLiteral("SELECT TOP 1 IDCOMPROBANTE FROM ") + tabla + QStringLiteral(" with(nolock) WHERE TC = ") +
              tipo + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(sucursal + numero + letra))) {
    return;
  }
  const QString ultimo = Ultimo(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM ") + tabla +
                                QStringLiteral(" with(nolock) WHERE TC = ") + tipo +
                                QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + Lit(sucursal) +
                                QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + Lit(letra));
  if (ultimo.isEmpty()) return;
  const QString nroUltimo = voucher::ClaveComprobante::DeTexto(ultimo).Numero();
  if (util::TextoAImporte(numero) <= util::TextoAImporte(nroUltimo)) numero = MasUno(nroUltimo);
}

// The voucher already has journal lines: the highest journal number plus one.
void ReglaAsientos(const QString& tc, const QString& sucursal, QString& numero, const QString& letra) {
  const QString ultimo = Ultimo(QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO FROM MV_ASIENTOS with(nolock) WHERE TC = ") +
                                Lit(util::CodigoSQL(tc)) + QStringLiteral(" AND SUCURSAL = ") + Lit(sucursal) +
                                QStringLiteral(" AND LETRA = ") + Lit(letra));
  if (ultimo.isEmpty()) {
    numero = QStringLiteral("00000001");
    return;
  }
  numero = MasUno(ultimo);
  if (!Igual(vb::Trim(tc), QStringLiteral("CBFP"))) return;
  const QString cpte = Ultimo(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_CPTE with(nolock) WHERE TC = 'CBFP'") +
                              QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + Lit(sucursal) +
                              QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + Lit(letra));
  if (cpte.isEmpty()) return;
  const QString nroCpte = voucher::ClaveComprobante::DeTexto(cpte).Numero();
  if (util::TextoAImporte(numero) < util::TextoAImporte(nroCpte)) numero = MasUno(nroCpte);
}

// Purchase orders: when the identity is taken, the highest number below 99999999 plus one.
void ReglaCompras(const QString& tc, const QString& sucursal, QString& numero, const QString& letra) {
  const QString tipo = Lit(util::CodigoSQL(tc));
  if (!Existe(QStringLiteral("SELECT TOP 1 IDCOMPROBANTE FROM C_MV_CPTE with(nolock) WHERE TC = ") + tipo +
              QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(sucursal + numero + letra))) {
    return;
  }
  const QString ultimo = Ultimo(QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO FROM C_MV_CPTE with(nolock) WHERE TC = ") + tipo +
                                QStringLiteral(" AND SUCURSAL = ") + Lit(sucursal) + QStringLiteral(" AND LETRA = ") +
                                Lit(letra) + QStringLiteral(" AND NUMERO < '99999999'"));
  numero = ultimo.isEmpty() ? QStringLiteral("00000001") : MasUno(ultimo);
}

}  // namespace

void Obtener_Nro_Comprobante(QString& tc, QString& sucursal, QString& numero, QString& letra, bool& modificaNumeracion,
                             bool verifica, const QString& fechaCpte, const QString& unegocio, bool numeracionPropia,
                             QString* scriptControl, const LecturasDelNumero& lecturasDelNumero) {
  if (tc.isEmpty()) return;
  const QString tipo = tc;
  data::CorrerPasos(
      {
          [&] {
            const QString libro = numeracionPropia ? tipo : TcNumeracion(tipo);
            QString hasta = QStringLiteral("99999999");
            Obtener_Nro_Comprobante_Contable(libro, sucursal, numero, letra, modificaNumeracion, QString(), unegocio, hasta);
            return verifica;
          },
          [&] {
            QString texto;
            if (!vb::IgualAAlgunoSinBlancos(tipo, {"VJ", "AJP", "AJN", "VS", "IR", "TR"})) {
              LeeConElNumero(tipo, sucursal, numero, letra, lecturasDelNumero);
            }
            if (vb::IgualAAlgunoSinBlancos(tipo, {"VJ"})) {
              ReglaIdentidad(QStringLiteral("MV_VIAJES"), tipo, sucursal, numero, letra);
            } else if (vb::IgualAAlgunoSinBlancos(tipo, {"AJP", "AJN", "VS", "IR", "TR"})) {
              ReglaIdentidad(QStringLiteral("V_MV_STOCK"), tipo, sucursal, numero, letra);
            } else if (NumeroAsientoComprobante(tipo, sucursal, numero, letra, texto, QString(), true)) {
              ReglaAsientos(tipo, sucursal, numero, letra);
            } else if (vb::IgualAAlgunoSinBlancos(tipo, {"OC"})) {
              ReglaCompras(tipo, sucursal, numero, letra);
            } else if (vb::IgualAAlgunoSinBlancos(tipo, {"OPG", "PG", "FC", "NC", "ND", "NP", "GF", "PR", "RM", "TK", "TKFC", "FP", "EEFC",
                                    "EEND", "EENC", "SI", "TRP"})) {
              // The number of the book stands.
            } else {
              // The control row of the number is no longer owed: a save collecting its script
              // takes the deletion with it; anyone else deletes it at once.
              const QString borrar = QStringLiteral("DELETE FROM V_MV_CTROL_CPTE WHERE TC = ") +
                                     Lit(util::CodigoSQL(vb::Trim(tipo))) + QStringLiteral(" AND SUCURSAL = ") +
                                     Lit(sucursal) + QStringLiteral(" AND NUMERO = ") + Lit(numero) +
                                     QStringLiteral(" AND LETRA = ") + Lit(letra);
              if (scriptControl) {
                *scriptControl += QStringLiteral("\r\n") + borrar + QStringLiteral("\r\n");
              } else {
                Db().EjecutaConsultaSQL(borrar);
              }
            }
            return true;
          },
      },
      Manejador(QStringLiteral("Obtener_Nro_Comprobante")));
  tc = tipo;
  (void)fechaCpte;
}

}  // namespace ast
