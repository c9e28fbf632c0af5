// The sign of a voucher type (stock direction, VAT book and account side), the production
// orders' "spnl" rows and the quantity a voucher still has to deliver.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ast.h"

namespace voucher {

using vb::Igual;

namespace {

QString Texto(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(campo))));
}

}  // namespace

// Only the existence of a row matters, so one is enough. The answer is kept before the recordset
// is closed.
bool ClsCmnCptes::TieneSPNL(const QString& Tcp, const QString& IdCptep) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  const bool hay = interno::AbreConFilas(
      QStringLiteral("SELECT TOP 1 TC FROM V_MV_STOCK  with(nolock)  WHERE TC = 'spnl' AND TC_ORIGEN = ") +
          db.SQLValue(vb::Variant(Tcp)) + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + db.SQLValue(vb::Variant(IdCptep)),
      rs);
  db.CierraRecordset(rs);
  return hay;
}

// With LibroIVA the sign comes from the type, the stored sign or the account side; without it,
// from the stock direction. A result of 0 means that no sign was found, as when the type has no
// book, so callers should tell it apart from 1 and -1.
std::int16_t ClsCmnCptes::ObtieneSignoComprobante(const QString& TC, bool LibroIVA) {
  // These two types are settled before the lookup, so they need no book and can never bring up the
  // message below.
  if (LibroIVA && vb::IgualAAlguno(TC, {"NC", "ENC"})) return -1;
  std::int16_t signo = 0;
  data::CorrerPaso(
      [&] {
        // The type's lowest book.
        const QHash<QString, QString> libro = ast::PrimerLibroDelComprobante(TC);
        // The map's keys are in upper case, so the name is raised before the search. A column that
        // is absent reads as an empty text, just like a Null one.
        const auto columna = [&](const char* nombre) { return libro.value(QString::fromLatin1(nombre).toUpper()); };
        if (libro.isEmpty()) {
          ui::Operador::Actual().MsgBox(QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes"),
                                        ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
          signo = 0;
          return false;
        }
        // A Null sign reads as an empty text.
        const QString valorSigno = columna("Signo");
        // Null and a stored 0 take different paths. For "NCP" in the VAT book, Null gives -1,
        // while a stored 0 is kept as 0 and becomes 1 at the end.
        const bool signoNulo = valorSigno.isEmpty();
        const std::int16_t guardado = signoNulo ? 0 : static_cast<std::int16_t>(util::TextoAEntero(valorSigno));
        const QString sistema = vb::Trim(columna("Sistema"));
        const QString debeHaber = vb::Trim(columna("DebeHaber"));
        // Fallback for a type without a stored sign: sales on side H and purchases on side D are
        // negative, and everything else, other systems included, is positive.
        const auto porCuenta = [&]() -> std::int16_t {
          if ((Igual(sistema, QStringLiteral("Ventas")) && Igual(debeHaber, QStringLiteral("H"))) ||
              (Igual(sistema, QStringLiteral("Compras")) && Igual(debeHaber, QStringLiteral("D")))) {
            return -1;
          }
          return 1;
        };
        if (LibroIVA) {
          if (Igual(TC, QStringLiteral("NC"))) {
            signo = -1;
          } else if (Igual(TC, QStringLiteral("ND"))) {
            signo = DebitoProveedor ? -1 : 1;
          } else if (vb::IgualAAlguno(TC, {"FCC", "NDC", "LNDC", "FPC", "FC", "FP", "TK", "TKFC"})) {
            // For these types the sign is fixed, whatever the book stores.
            signo = 1;
          } else if (vb::IgualAAlguno(TC, {"NCC", "LNCC", "NCP", "NCCP"})) {
            signo = signoNulo ? -1 : guardado;
          } else {
            signo = signoNulo ? porCuenta() : guardado;
          }
        } else {
          // The book's ES column wins over the list of types, and the stored sign is not used
          // here. "RM" with a blank ES gives -1, but with "E" it gives 1.
          const QString es = vb::Trim(columna("ES"));
          if (Igual(es, QStringLiteral("E"))) {
            signo = 1;
          } else if (Igual(es, QStringLiteral("S"))) {
            signo = -1;
          } else if (vb::IgualAAlguno(TC, {"ND", "FC", "FP", "NCC", "LNCC", "VS", "AJN", "RM", "TR"})) {
            signo = -1;
          } else {
            signo = 1;
          }
        }
        // Reached with 0 only when the stored sign was read as 0; a type that was found never
        // leaves here without a sign.
        if (signo == 0) signo = 1;
        return true;
      },
      ManejadorDb(QStringLiteral("ObtieneSignoComprobante%")));
  return signo;
}

// Gives the ordered quantity less what has already moved, never below 0, while Aplicado returns
// the whole moved quantity. With 10 ordered and 4 moved the result is 6; with 12 moved it is 0 and
// Aplicado is 12. The value Aplicado had on entry is not used.
double ClsCmnCptes::CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo,
                                    double& Aplicado) {
  data::DB_Dll& db = Db();
  // Both queries share this key, so the two quantities refer to the same voucher and article.
  const QString clave = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        db.SQLValue(vb::Variant(vb::Trim(SucNroLetra))) + QStringLiteral(" AND IDARTICULO = ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(IdArticulo), 25)));
  // Opens and closes its own recordset on each call and gives 0 when there are no rows, so an
  // article that was not ordered has nothing pending.
  const auto numero = [&](const QString& sql, const char* campo) {
    ado::Recordset rs;
    double v = 0;
    if (interno::AbreConFilas(sql, rs)) v = util::TextoANumero(Texto(rs, campo));
    db.CierraRecordset(rs);
    return v;
  };
  const double pedido =
      numero(QStringLiteral("SELECT TOP 1 Cantidad FROM VT_V_MV_CPTEINSUMOS_CONS2  with(nolock) ") + clave, "Cantidad");
  Aplicado = numero(QStringLiteral("SELECT SUM(CANTIDAD) AS Movido FROM VT_V_MV_Stock_Cons  with(nolock) ") + clave, "Movido");
  return pedido >= Aplicado ? pedido - Aplicado : 0;
}

}  // namespace voucher
