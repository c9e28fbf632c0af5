#pragma once
// ChequeosArticulo: the checks of an article line of the voucher being entered that read the
// database or the voucher value, run by the article cells of the field validation on every line
// typed (and again by the whole-voucher check): the article against the header's price list, the
// rules of the article's record, the exemptions of a line, the customer's earlier discount, the
// unit equivalence and the lumber-yard measures, the size variants' reads; the quantity's form,
// sign and limits and a same-day order of the article; the price's internal tax and the discount
// limit. Each works on the voucher being entered (ComprobanteEnCurso: its grids and its state;
// the current row is the article grid's) and asks what it must through PreguntasCarga: the
// operator's questions, the header fields. A check's refusal reaches the caller as today:
// ErrorValidacion and the message the caller shows. The editor and the focus are the window's.
// Every value goes into the SQL text through the literal builder.
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/ado/Recordset.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/load/PreguntasCarga.h"

namespace data {
class DB_Dll;
}

namespace voucher {

class ClsCmnCptes;

class ChequeosArticulo {
 public:
  // `cmn`: the voucher's common engine (its article grid's repeated-article search).
  ChequeosArticulo(ComprobanteEnCurso& cpte, ClsCmnCptes& cmn, PreguntasCarga& preguntas);
  // The same over a port of its own (the window's answers, made for one check).
  ChequeosArticulo(ComprobanteEnCurso& cpte, ClsCmnCptes& cmn, std::unique_ptr<PreguntasCarga> preguntas);

  // ---- the article code cell (ChequeosArticulo.cpp); `base`: the voucher's base type (the port's
  //      TipoComprobante where none is given)
  // The sale price list the articles are checked against ("" when none is): the header's IDLISTA,
  // always on invoices and notes, otherwise only when the list cannot be changed and the voucher
  // is no return to suppliers.
  QString ListaDeArticulosValidada();
  // The article is in that list (any article when there is none); otherwise false with the
  // message and ErrorValidacion set.
  bool ArticuloEnLista(const QString& Codigo, QString& Mensaje);
  static QString ConsultaArticuloEnLista(data::DB_Dll& db, const QString& Codigo, const QString& Lista);
  static QString ConsultaArticulosEnLista(data::DB_Dll& db, const QStringList& Codigos, const QString& Lista);
  // The rules of the article's record `articulo` on row `fila`: not suspended, on loan when the
  // voucher lends, no local supplier on a distribution-centre order, then those of a typed
  // article (CampoValida6, on the current row). False with ErrorValidacion and the message when
  // one refuses.
  bool ReglasArticulo(ado::Recordset& articulo, const QString& base, int fila, const QString& Codigo, QString& Mensaje,
                      int& FilaRepetida);
  // The rules of a typed article: not blocked for sales, a lot or series article not repeated,
  // the header's price class allowed to the user.
  void CampoValida6(ado::Recordset& Registro, QString& Mensaje, const QString& Codigo, int& FilaRepetida);
  // The exemptions of line `Linea`: a proforma's description (PROFORMA: exempt; PROFORMA<rate>:
  // its rate; otherwise no VAT unless the proforma takes it) and exempt by law by the customer's
  // VAT condition (a registered one by the IVACERO_ key of the account).
  void AsignaIvaProformaEspecial(int Linea, const QString& DescripAbrev);
  void ExentoPorLey(int Linea, const QString& Procedencia, const QString& CondicionIva);
  // With per-article discounts: the customer's earliest discount on the article into the current
  // row (none: the row keeps its own).
  void establecerDescuento(const QString& IdArticulo);
  double validaDescuentoArticulo(const QString& IdArticulo);
  // The unit equivalence of the article on row `fila` (`UdStock` its stock unit), unless the row
  // asks for one: the equivalent unit and quantity (the row's own when there is no equivalence).
  void EquivalenciaUnidad(int fila, const QString& Codigo, const QString& UdStock);
  // The lumber-yard measures of the article's record on the current row, and which measure cells
  // show.
  void CampoValida4(ado::Recordset& Registro);
  // The size variants of the articles: the read of one, and of many at once.
  static QString ConsultaVariantesTalle(data::DB_Dll& db, const QString& IdArticulo);
  static QString ConsultaVariantesTalles(const QStringList& Codigos);
  static QSet<QString> LeeVariantesTalle(const QStringList& Codigos);
  static bool HayVariantesTalle(const QString& IdArticulo);

  // ---- the quantity cell (ChequeosArticuloCantidad.cpp)
  // The quantity typed (`Valor`) on the current row: its length, its form, its sign and, for a
  // return of loaned goods, from the row's quantity up to 0. False with ErrorValidacion and the
  // message when refused; then `Editor` holds what the editor shows again (none: left as it is),
  // `Valor` what the validation goes on with, and `Larga` tells a too long text.
  bool FormaCantidad(QString& Valor, QString& Mensaje, std::optional<QString>& Editor, bool& Larga);
  // A same-day order of the article (`sql`: the query of today's open orders of it): the operator
  // asked whether its quantity becomes `Valor`; when the order still open takes it, the current
  // row leaves the voucher, with ErrorValidacion and the message. False when nothing changed.
  bool CantidadAPedidoDelDia(const QString& sql, const QString& Valor, const QString& articulo, QString& Mensaje);
  // The quantity within the source voucher's remainder `resto` (`aplicado`: loaded from an
  // applied delivery note or order) and, when the voucher moves stock and may not invoice
  // without it, within the row's stock. False with ErrorValidacion and the message.
  bool CantidadDisponible(const QString& base, const QString& Valor, double resto, bool facturaDeRemito,
                          bool facturaDePedido, bool afectaStock, bool controlaStock, QString& Mensaje);

  // ---- the price and the other amounts of the line (ChequeosArticuloImportes.cpp)
  // The cigarette article's internal tax from the price typed on the current row.
  void EspecialCigarrillo(const QString& Precio);
  // A discount typed within the header's maximum (100 % always passes); otherwise false with
  // ErrorValidacion and the message.
  bool DescuentoPermitido(const QString& Valor, QString& Mensaje);

 private:
  std::unique_ptr<PreguntasCarga> propias_;
  ComprobanteEnCurso& cpte_;
  ClsCmnCptes& cmn_;
  PreguntasCarga& preguntas_;
};

}  // namespace voucher
