/*
 * Finds the printer, copies, page lines and destination that a voucher type and letter use on this
 * workstation. ObtieneImpresoraComprobante does its lookup as a list of steps sharing one
 * recordset: settle the user key, query the user's row, fall back to the row for every user, copy
 * the columns out. The order matters, because each query leaves its result in that recordset for
 * the next step to judge. ConfiguraImpresoraCpte repeats the lookup into local variables when
 * there is a fiscal printer, and its answer does not depend on what was found.
 */
#include "printing/reports/ConfigImpresora.h"

#include <QGuiApplication>

#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "printing/reports/ImpresoraFiscal.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// The leading number of a column's text as a 16-bit whole number (0 for a Null or a text
// without one).
std::int16_t Cantidad(const ado::Field& campo) { return vb::CInt(vb::Variant(vb::Val(util::TextoCampo(campo)))); }

}  // namespace

QString ClaveUsuarioImpresora() { return util::NombrePC() + QLatin1Char('|') + util::UsuarioWindows(); }

void ObtieneImpresoraComprobante(const QString& Tipo, const QString& Letra, QString& Impresora, std::int16_t& Copias,
                                 std::int16_t& Lineas, QString& Destino, QString& Usuario) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  const auto lit = [&db](const QString& t) { return db.SQLValue(vb::Variant(t)); };
  // Tells whether the last query left a row to read. The state is tested first so that Eof is not
  // asked of a recordset that is not open.
  const auto hayFila = [&rs] { return rs.State() == ado::adStateOpen && !rs.Eof(); };
  const QString tipoLetra = QStringLiteral("SELECT * FROM TA_CONFIG_IMP_CPTE with(nolock) WHERE TC = ") + lit(Tipo) +
                            QStringLiteral(" AND LETRA = ") + lit(Letra);
  const data::Manejador aviso = ModGlobal::ManejadorMensajeError(QStringLiteral("ObtieneImpresoraComprobante"));
  data::CorrerPasos(
      {[&] {
         // The key is settled in the caller's own variable before the next step puts it into the
         // query; one such as "PC1|ana" passes through unchanged.
         if (Usuario.trimmed().isEmpty()) Usuario = ClaveUsuarioImpresora();
         return true;
       },
       [&] {
         db.AbrirRecordset(tipoLetra + QStringLiteral(" AND USUARIO = ") + lit(Usuario), rs);
         return true;
       },
       [&] {
         // Runs only when the user's row is missing, and reuses rs. A user's row therefore hides
         // the shared one completely: columns of the two are not mixed.
         if (!hayFila()) db.AbrirRecordset(tipoLetra + QStringLiteral(" AND USUARIO IS NULL"), rs);
         return true;
       },
       [&] {
         if (!hayFila()) {
           Impresora.clear();
           Copias = 0;
           return true;
         }
         Impresora = util::TextoCampo(rs.Fields(QStringLiteral("impresora"))).trimmed();
         Copias = Cantidad(rs.Fields(QStringLiteral("CantCopias")));
         Lineas = Cantidad(rs.Fields(QStringLiteral("CantLineas")));
         Destino = util::TextoCampo(rs.Fields(QStringLiteral("DestinoDefault"))).trimmed();
         return true;
       }},
      [&aviso](const data::ErrorCapturado& error, int paso) {
        // The pointer back to the default before the operator is asked.
        if (qGuiApp) {
          while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        }
        return aviso(error, paso);
      });
  db.CierraRecordset(rs);
}

bool ConfiguraImpresoraCpte(const QString& Tipo, const QString& Letra) {
  bool fiscal = false;
  HayImpresoraFiscal(fiscal);
  if (fiscal) {
    QString impresora;
    std::int16_t copias = 1;
    std::int16_t lineas = 0;
    QString destino;
    QString usuario;
    ObtieneImpresoraComprobante(Tipo, Letra, impresora, copias, lineas, destino, usuario);
  }
  return true;
}

}  // namespace ModGlobal
