// ast: payment-method accounts, cheques in the portfolio and issued, chequebooks, and the bank of
// an account and the account of a bank.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

using namespace interno;
using vb::Igual;

namespace {

// The account whose column (Codigo or CodigoOpcional) is the trimmed value; empty when none.
QList<Libro> Cuenta(const char* columna, const QString& valor) {
  // The statement is a TOP 1, so the list holds one account or none and callers read only first().
  return LeeLibros(ConsultaCuenta(QString::fromLatin1(columna), valor));
}

// With recortar false the column is compared as stored, blanks included; EsCuentaMedioDC and
// EsCuentaMedioDB ask for that when the account came from the optional code.
bool MedioEs(const Libro& cuenta, std::initializer_list<const char*> medios, bool recortar = true) {
  QString medio = cuenta[QStringLiteral("MedioDePago")];
  if (recortar) medio = vb::Trim(medio);
  for (const char* m : medios) {
    if (Igual(medio, QString::fromLatin1(m))) return true;
  }
  return false;
}

// The tests that prefer the main code.
bool PorCodigo(const QString& opcional, QString& descripcion, const QString& codigo,
               std::initializer_list<const char*> medios) {
  // Stays empty, with no query sent, when codigo is empty and opcional is blank; that ends in
  // false below.
  QList<Libro> c;
  if (!codigo.isEmpty()) {
    c = Cuenta("Codigo", codigo);
  } else if (!vb::Trim(opcional).isEmpty()) {
    c = Cuenta("CodigoOpcional", opcional);
  }
  if (c.isEmpty()) return false;
  // Filled before the payment method is tested, so a false result can still bring a description.
  // When no account is found the caller's text is left as it was.
  descripcion = vb::Trim(c.first()[QStringLiteral("Descripcion")]);
  return MedioEs(c.first(), medios);
}

// The tests that prefer the optional code and give the main code back.
bool PorOpcional(const QString& opcional, QString& codigo, QString& descripcion, bool vacioBusca,
                 const std::function<bool(const Libro&, bool)>& prueba) {
  QList<Libro> c;
  bool porOpcional = false;
  if (!opcional.isEmpty()) {
    // Once an optional code is given, the main code is not tried, even if this lookup finds
    // nothing.
    c = Cuenta("CodigoOpcional", opcional);
    porOpcional = true;
  } else if (vacioBusca || !vb::Trim(codigo).isEmpty()) {
    // With vacioBusca a blank codigo is looked up too, as an empty text.
    c = Cuenta("Codigo", codigo);
  }
  if (c.isEmpty()) return false;
  descripcion = vb::Trim(c.first()[QStringLiteral("Descripcion")]);
  // The caller's codigo is replaced by the account's main code even when prueba then answers
  // false.
  codigo = vb::Trim(c.first()[QStringLiteral("Codigo")]);
  return prueba(c.first(), porOpcional);
}

// The width of a bank's sub-code: the level just below the title's.
int AnchoSubcodigo(int largoTitulo) {
  // Both calls come before Niveles() is read, since the positions and widths compared below are
  // taken from it.
  DigitosPlanCuentas();
  PosicionesPlanCuentas();
  const NivelesPlanCuentas& n = Niveles();
  // The title's length is matched against the position where each level ends, and the answer is
  // the digit count of the next level down. If PosicionRubro were 5 and DigitosSubRubro 2, a title
  // of 5 characters would give 2. The first match wins.
  if (largoTitulo == n.PosicionCapitulo) return n.DigitosSubCapitulo;
  if (largoTitulo == n.PosicionSubCapitulo) return n.DigitosRubro;
  if (largoTitulo == n.PosicionRubro) return n.DigitosSubRubro;
  if (largoTitulo == n.PosicionSubRubro) return n.DigitosCuenta;
  if (largoTitulo == n.PosicionCuenta) return n.DigitosSubCuenta;
  ui::Operador::Actual().MsgBox(
      QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de Cuentas!, detectado al intentar asignar la cuenta Banco"),
      ui::vbCritical | ui::vbOKOnly, QStringLiteral("Atencion"));
  // Zero means no usable width: BancoDeCuenta then gives back the account unless a chequebook
  // names it, and CuentaDeBanco adds no sub-code to the title.
  return 0;
}

// Ends in WHERE, so a caller must append a condition.
QString Chequeras() { return QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE "); }

}  // namespace

// columna is pasted into the statement as it comes and must be a column name; only valor is
// trimmed and quoted.
QString ConsultaCuenta(const QString& columna, const QString& valor) {
  return QStringLiteral("SELECT TOP 1 * FROM ma_cuentas with(nolock) WHERE ") + columna + QStringLiteral(" = ") +
         Lit(vb::Trim(valor));
}

// Empty text covers several cases alike: a blank code, no such account, a Null value, or a column
// the row does not have.
QString CampoCuentaOpcional(const QString& codigoOpcional, const QString& columna) {
  if (vb::Trim(codigoOpcional).isEmpty()) return QString();
  const QList<Libro> c = Cuenta("CodigoOpcional", codigoOpcional);
  return c.isEmpty() ? QString() : vb::Trim(c.first()[columna]);
}

bool EsCuentaEfectivoRetencion(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  // Cleared first, so here no description from an earlier call survives when the account is not
  // found.
  descripcion.clear();
  if (!codigo.isEmpty()) return PorCodigo(codigoOpcional, descripcion, codigo, {"EF", "RI", "RG", "RB", "RO"});
  if (vb::Trim(codigoOpcional).isEmpty()) return false;
  // By the optional code first, then by the main code (ModGlobal.ExisteCuenta).
  QList<Libro> c = Cuenta("CodigoOpcional", codigoOpcional);
  // The same text gets a second chance as a main code, so either kind of code may arrive in
  // codigoOpcional.
  if (c.isEmpty()) c = Cuenta("Codigo", codigoOpcional);
  if (c.isEmpty()) return false;
  descripcion = vb::Trim(c.first()[QStringLiteral("Descripcion")]);
  return MedioEs(c.first(), {"EF", "RI", "RG", "RB", "RO"});
}

// A given codigo decides alone; codigoOpcional is looked up only when codigo is empty.
bool EsCuentaCheque(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  return PorCodigo(codigoOpcional, descripcion, codigo, {"CH"});
}

bool EsCuentaTarjeta(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  return PorCodigo(codigoOpcional, descripcion, codigo, {"TJ"});
}

// A bank account has to meet two conditions, view type BC and payment method CH; a CH account of
// another view type is not a bank. On finding an account, codigo and descripcion are overwritten
// whatever the answer.
bool EsCuentaBanco(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return PorOpcional(codigoOpcional, codigo, descripcion, false, [](const Libro& c, bool) {
    return Igual(vb::Trim(c[QStringLiteral("TipoVista")]), QStringLiteral("BC")) && MedioEs(c, {"CH"});
  });
}

// Passes vacioBusca as true, so the query is sent even with both codes blank; EsCuentaMedioDB
// sends none in that case.
bool EsCuentaMedioDC(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return PorOpcional(codigoOpcional, codigo, descripcion, true,
                     [](const Libro& c, bool porOpcional) { return MedioEs(c, {"DC"}, !porOpcional); });
}

bool EsCuentaMedioDB(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return PorOpcional(codigoOpcional, codigo, descripcion, false,
                     [](const Libro& c, bool porOpcional) { return MedioEs(c, {"DB"}, !porOpcional); });
}

// Returns the optional codes and fills codigos with the main codes, each entry led by " , ".
// Accounts E1/1101 and C1/1102 give " , E1 , C1" and " , 1101 , 1102"; a caller has to allow for
// the leading separator.
QString ListaCuentasMediosPago(QString& texto, QString& codigos) {
  texto.clear();
  codigos.clear();
  QString resultado;
  const QList<Libro> cuentas = LeeLibros(QStringLiteral(
      "Select Codigo,CodigoOpcional,Descripcion from ma_cuentas where (MedioDePago is not null AND MEDIODEPAGO <> '') order by CodigoOpcional"));
  for (const Libro& c : cuentas) {
    const QString opcional = c[QStringLiteral("CodigoOpcional")];
    // Skipping here, before any of the three texts grows, keeps the returned codes and codigos
    // matched entry by entry.
    if (vb::Trim(opcional).isEmpty()) continue;
    texto += opcional + QStringLiteral(": ") + c[QStringLiteral("Descripcion")] + QStringLiteral("\r\n");
    resultado += QStringLiteral(" , ") + opcional;
    codigos += QStringLiteral(" , ") + c[QStringLiteral("Codigo")];
  }
  return resultado;
}

// On true, rs is left open and placed on the cheque's row for the caller to read; nothing here
// closes it.
bool ChequeEnCartera(const QString& banco, const QString& nroCheque, ado::Recordset& rs, const vb::Currency& importe) {
  QString sql = QStringLiteral("SELECT * FROM V_ChequesEnCartera WHERE IdBanco = ") + Lit(util::CodigoSQL(banco)) +
                QStringLiteral(" AND NroComprobanteBancario = ") + Lit(vb::Trim(nroCheque));
  Db().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() == ado::adStateClosed || rs.Eof()) return false;
  // The amount only chooses between several rows: a zero importe or a single row skips the search,
  // and that row is accepted whatever its amount.
  if (importe > vb::Currency() && rs.RecordCount() > 1) {
    while (!rs.Eof()) {
      if (util::TextoAImporte(Campo(rs, QStringLiteral("Importe"))) == importe) return true;
      rs.MoveNext();
    }
    // No row has the amount, so the first one is offered again and the answer is still true.
    rs.MoveFirst();
  }
  return true;
}

bool ChequeFirmado(const QString& cuentaBanco, const QString& nroCheque) {
  return !LeeLibros(QStringLiteral("SELECT * FROM V_ChequesFirmados with(nolock) WHERE CUENTA = ") + Lit(vb::Trim(cuentaBanco)) +
                    QStringLiteral(" AND NroComprobanteBancario = ") + Lit(vb::Trim(nroCheque)))
              .isEmpty();
}

// Looks first at the chequebooks of the bank and series, and only when there are none at all those
// of the bank. True comes solely from a range that contains the number; the other paths answer
// false.
bool ValidaNumeroChequera(const QString& banco, const QString& serie, double nroCheque, bool muestraRangos) {
  const QString idBanco = Lit(util::CodigoSQL(vb::Trim(banco)));
  const QList<Libro> deLaSerie =
      LeeLibros(Chequeras() + QStringLiteral("IDBANCO = ") + idBanco + QStringLiteral(" AND SERIE = ") + Lit(vb::Trim(serie)));
  if (!deLaSerie.isEmpty()) {
    for (const Libro& c : deLaSerie) {
      // Both ends belong to the range: a book from 1 to 50 accepts 1 and 50.
      if (util::TextoANumero(c[QStringLiteral("Numero_Desde")]) <= nroCheque &&
          nroCheque <= util::TextoANumero(c[QStringLiteral("Numero_Hasta")])) {
        return true;
      }
    }
    // muestraRangos silences only this message; those for a series without chequebooks are shown
    // regardless.
    if (muestraRangos) {
      // Only the last row read is shown, even when the series has several ranges.
      const Libro& ultima = deLaSerie.last();
      ui::Operador::Actual().MsgBox(QStringLiteral("Rangos Habilitados: ") + QStringLiteral("\r\n") + QStringLiteral("Serie: ") +
                                        serie + QStringLiteral(" Desde: ") + ultima[QStringLiteral("Numero_Desde")] +
                                        QStringLiteral(" Hasta: ") + ultima[QStringLiteral("Numero_Hasta")],
                                    ui::vbInformation | ui::vbOKOnly, QStringLiteral("Atencion!"));
    }
    return false;
  }
  const QList<Libro> delBanco = LeeLibros(Chequeras() + QStringLiteral("IDBANCO = ") + idBanco);
  if (delBanco.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No hay Chequeras Habilitadas "), ui::vbInformation | ui::vbOKOnly,
                                  QStringLiteral("Atencion!"));
    return false;
  }
  QString lista;
  for (const Libro& c : delBanco) {
    // Each book is put in front of the text so far, so the message lists them in reverse of the
    // order read.
    lista = QStringLiteral("Serie: ") + c[QStringLiteral("Serie")] + QStringLiteral(" Desde: ") + c[QStringLiteral("Numero_Desde")] +
            QStringLiteral(" Hasta: ") + c[QStringLiteral("Numero_Hasta")] + QStringLiteral("\r\n") + lista;
  }
  ui::Operador::Actual().MsgBox(QStringLiteral("Chequeras Habilitadas:") + QStringLiteral("\r\n") + lista,
                                ui::vbInformation | ui::vbOKOnly, QStringLiteral("Atencion!"));
  return false;
}

QString BancoDeCuenta(const vb::Variant& cuentaValor) {
  const QString cuenta = util::TextoCampo(cuentaValor);
  const int n = AnchoSubcodigo(static_cast<int>(Cfg(QStringLiteral("TituloBancos")).size()));
  // An account shorter than the sub-code cannot contain one and goes back unchanged.
  if (vb::Trim(cuenta).size() < n) return cuenta;
  const QList<Libro> c = LeeLibros(QStringLiteral("SELECT TOP 1 * FROM V_TA_CTRL_CHEQUERAS WHERE CuentaBanco = ") + Lit(cuenta) +
                                   QStringLiteral(" OR CuentaBancoDiferido = ") + Lit(cuenta));
  // A chequebook that names the account, as its ordinary or its deferred one, decides the bank
  // before any digits are cut.
  if (!c.isEmpty()) return c.first()[QStringLiteral("IdBanco")];
  // No chequebook names the account: the bank's sub-code, the account's last n characters
  // without their leading zeros, in the stored form of a bank code.
  if (n <= 0) return cuenta;
  // With n = 3, account 1110005 gives "005" and then "5"; the loop keeps the last character, so
  // "000" ends as "0".
  QString sub = vb::Trim(cuenta).right(n);
  while (sub.size() > 1 && sub.startsWith(QLatin1Char('0'))) sub.remove(0, 1);
  return util::CodigoSQL(sub);
}

QString CuentaDeBanco(const QString& valor, bool diferido, bool directo) {
  const QString titulo = Cfg(QStringLiteral("TituloBancos"));
  // A value longer than the banks' title, or any value with directo, is taken as an account
  // already: it is returned as passed if a chequebook names it, else the result is empty.
  if (directo || vb::Trim(valor).size() > vb::Trim(titulo).size()) {
    const bool hay = !LeeLibros(Chequeras() + QStringLiteral("CuentaBanco = ") + Lit(valor) +
                                QStringLiteral(" OR CuentaBancoDiferido = ") + Lit(valor))
                          .isEmpty();
    return hay ? valor : QString();
  }
  const QString tituloCaso = diferido ? Cfg(QStringLiteral("TITULOBANCOSDIFERIDO")) : titulo;
  const int n = AnchoSubcodigo(static_cast<int>(tituloCaso.size()));
  const QString banco = vb::Trim(valor);
  QString sub;
  if (util::EsNumero(banco)) {
    // Padding never cuts: with n = 3, bank 7 gives "007" but 1234 stays "1234". The text branch
    // below does cut, keeping the last n characters, so "ABCD" gives "BCD".
    sub = QString::number(static_cast<qint64>(util::TextoANumero(banco))).rightJustified(n, QLatin1Char('0'));
  } else {
    sub = (QString(n, QLatin1Char('0')) + banco).right(n);
  }
  // Needed for numeric codes, which padding to width 0 would leave whole after the title.
  if (n <= 0) sub.clear();
  const QList<Libro> c =
      LeeLibros(QStringLiteral("SELECT TOP 1 * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ") + Lit(util::CodigoSQL(banco)));
  // The account stored in the bank's chequebook wins over the composed one, even if that column is
  // empty.
  if (!c.isEmpty()) return c.first()[diferido ? QStringLiteral("CuentaBancoDiferido") : QStringLiteral("CuentaBanco")];
  // Title 11102 with sub-code "007" gives 11102007.
  return tituloCaso + sub;
}

}  // namespace ast
