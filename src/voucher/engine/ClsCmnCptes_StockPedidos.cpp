// The requests of lots, series, variants and positions of an article line through the pick
// dialogs of the stock traceability subsystem (ServiciosStock.h).
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "voucher/engine/ListasSerieLote.h"
#include "platform/vb/Conversion.h"
#include "platform/util/Valores.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosStock.h"

namespace voucher {

namespace {

// Runs the steps under the routine's handler; the dialog is released at the end either way.
void Pasos(const char* rutina, const std::vector<data::Paso>& pasos) {
  // The steps share the dialog through a pointer held by the caller, outside the step list, and
  // each step reports through its returned value whether to go on.
  data::CorrerPasos(pasos, ManejadorDb(QString::fromLatin1(rutina)));
}

constexpr int kErrObjetoNoEstablecido = 91;

// The request's dialog; a step that reaches it when it could not be made (the operator went on
// past that failure) fails in its turn, as a use of an unset object does.
template <class T>
T& Dialogo(const std::unique_ptr<T>& d, const char* clase) {
  if (!d) vb::Raise(kErrObjetoNoEstablecido, QString::fromLatin1(clase));
  return *d;
}

}  // namespace

// Fills a dialog with the request and the earlier choices, shows it and copies the answer back,
// each part as its own step under the handler. A quantity of zero clears both answers without
// opening anything. If the work ends before the last step, the answers keep the values they came
// in with.
void ClsCmnCptes::PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                                const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote,
                                bool Talle) {
  if (Cantidad == 0) {
    SerieNvo.clear();
    LoteNvo.clear();
    return;
  }
  // Declared outside the steps because all of them work on the same dialog; it is destroyed when
  // the method returns.
  std::unique_ptr<DialogoLotesSeries> d;
  const auto dlg = [&]() -> DialogoLotesSeries& { return Dialogo(d, "FrmCargaLotesySeries"); };
  Pasos("PideSerieLote", {[&] {
                            d = ServiciosStock::Actual().NuevoLotesSeries();
                            auto& f = dlg();
                            f.Cantidad = Cantidad;
                            f.EsSerie = Serie;
                            f.EsLote = Lote;
                            f.EsTalle = Talle;
                            f.Articulo = Articulo;
                            f.SeriesAnteriores = SerieAnt;
                            f.LotesAnteriores = LoteAnt;
                            return true;
                          },
                          [&] {
                            auto& f = dlg();
                            // Loading comes after the request's fields are in place and before the
                            // dialog is shown.
                            f.CargaDatos();
                            f.lblArticulo = Articulo;
                            return true;
                          },
                          [&] {
                            dlg().MostrarModal();
                            return true;
                          },
                          [&] {
                            auto& f = dlg();
                            // The answers must be copied out here, since the dialog does not
                            // outlive the method.
                            SerieNvo = vb::Trim(f.Series);
                            LoteNvo = vb::Trim(f.Lotes);
                            return true;
                          }});
}

// The counterpart for outgoing goods: it works on lots already in stock in one deposit and can
// also run without showing the form. Articulo, Cantidad and the earlier choice go in, and the
// chosen lots, their quantities and the final total come back. Deposito and Cantidad are changed
// in the caller.
void ClsCmnCptes::PideSerieLote_Salidas(ui::FlexGrid& Grilla, const QString& Articulo, const QString& Descripcion,
                                        double& Cantidad, const QString& SeriesLoteAnt, const QString& CantidadANT,
                                        QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie,
                                        bool Talle, QString& Deposito, bool MostrarForm, const QString& LotesPropios,
                                        const QString& CantidadesPropias) {
  std::unique_ptr<DialogoLotesSeries> d;
  const auto dlg = [&]() -> DialogoLotesSeries& { return Dialogo(d, "FrmCargaLotesySeries"); };
  Pasos("PideSerieLote_Salidas",
        {[&] {
           // The default is filled in before the quantity is tested, so the caller gets a deposit
           // even when nothing is asked for.
           if (Deposito.isEmpty()) Deposito = Cfg(QStringLiteral("DepositoDefault"));
           // With nothing to move this step gives false, where the others give true, so that no
           // dialog is made.
           return Cantidad != 0;
         },
         [&] {
           d = ServiciosStock::Actual().NuevoLotesSeries();
           auto& f = dlg();
           f.Cantidad = Cantidad;
           f.Articulo = Articulo;
           f.EsConsultaDeSerieLote = true;
           f.EsLote = Lote;
           f.EsSerie = Serie;
           f.EsTalle = Talle;
           f.Deposito = util::CodigoSQL(vb::Trim(Deposito), 4);
           // In this mode the dialog's two lists change their meaning: Lotes carries the lot and
           // series pairs, and Series carries their quantities. The answers at the end are read
           // back in the same way.
           f.Lotes = SeriesLoteAnt;
           f.Series = CantidadANT;
           f.LotesPropios = LotesPropios;
           f.CantidadesPropias = CantidadesPropias;
           return true;
         },
         [&] {
           auto& f = dlg();
           QString lotes, cantidades;
           // Tells the dialog what the rows of the grid already hold for this article. The count
           // goes by article alone, so a row for the line being edited is included.
           CuentaLotesEnGrilla(Grilla, Articulo, lotes, cantidades);
           f.LotesExistentes = lotes;
           f.SeriesExistentes = cantidades;
           return true;
         },
         [&] {
           auto& f = dlg();
           f.CargaDatos();
           f.lblArticulo = Articulo + QStringLiteral(" - ") + Descripcion;
           f.MostrarForm = MostrarForm;
           return true;
         },
         [&] {
           auto& f = dlg();
           if (MostrarForm) {
             f.MostrarModal();
           } else {
             // Without the form, the accept button's routine is called directly, so the answers
             // come from the dialog's own logic with no operator involved.
             f.CmdAceptar_Click();
           }
           return true;
         },
         [&] {
           auto& f = dlg();
           SeriesLoteNvo = f.Lotes;
           CantidadesNvo = f.Series;
           // The quantity is read back as well, so the caller must go on with this value and not
           // with the one it asked for.
           Cantidad = f.Cantidad;
           return true;
         }});
}

// Reads from the stock rows what a voucher took out of one deposit for one article, as two lists
// whose positions match. A net of -3 for lot L1 without series and of -2 for lot L2 with series S9
// gives |L1;|L2;S9| and |3|2|, with ; in place of the separator character. Both lists are cleared
// first.
void ClsCmnCptes::SalidasDeComprobante(const QString& tc, const QString& id, const QString& Articulo,
                                       const QString& Deposito, QString& Lotes, QString& Cantidades) {
  Lotes.clear();
  Cantidades.clear();
  data::CorrerPaso(
      [&] {
        data::DB_Dll& db = Db();
        const auto lit = [&db](const QString& v) { return db.SQLValue(vb::Variant(v)); };
        ado::Recordset rs;
        // Rows are added up by lot and series, and only negative totals count: an exit of 5 that
        // was fully returned adds to 0 and drops out. The nolock hint reads without waiting for
        // other transactions, so their uncommitted rows are counted too.
        db.AbrirRecordset(QStringLiteral("SELECT NROLOTE, NROSERIE, SUM(CANTIDAD) AS CANTIDAD FROM V_MV_STOCK with(nolock) WHERE TC = ") +
                              lit(util::CodigoSQL(vb::Trim(tc), 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") + lit(vb::Trim(id)) +
                              QStringLiteral(" AND IDARTICULO = ") + lit(util::CodigoSQL(vb::Trim(Articulo), 25)) +
                              QStringLiteral(" AND IDDEPOSITO = ") + lit(util::CodigoSQL(vb::Trim(Deposito), 4)) +
                              QStringLiteral(" GROUP BY NROLOTE, NROSERIE HAVING SUM(CANTIDAD) < 0 ORDER BY NROLOTE, NROSERIE"),
                          rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
        // A recordset that is closed after the opening is treated as empty.
        for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) {
          Lotes += QLatin1Char('|') + vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("NROLOTE")))) + listas::kSeparadorLote +
                   vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("NROSERIE"))));
          // The sign is turned because exits are stored as negative, while the list holds positive
          // quantities.
          Cantidades += QLatin1Char('|') +
                        vb::CStr(vb::Variant(-util::TextoANumero(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("CANTIDAD")))))));
        }
        db.CierraRecordset(rs);
        // The closing pipe is added only after at least one row, so no exits gives an empty text
        // and not a lone pipe.
        if (!Lotes.isEmpty()) {
          Lotes += QLatin1Char('|');
          Cantidades += QLatin1Char('|');
        }
        return true;
      },
      ManejadorDb(QStringLiteral("SalidasDeComprobante")));
}

// Joins the lists of every row with this article into one pair. Lots and quantities are taken from
// the same rows in the same order, so that their positions keep matching.
void ClsCmnCptes::CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                                      QString& CantidadesEnGrid) {
  LotesEnGrid.clear();
  CantidadesEnGrid.clear();
  bool primero = true;
  for (int fila = 1; fila < Grilla.Rows(); ++fila) {
    if (!vb::Igual(Grilla.TextMatrix(fila, ColArticulos::Codigo), Articulo)) continue;
    const QString lotes = Grilla.TextMatrix(fila, ColArticulos::AuxNroLote);
    const QString cantidades = Grilla.TextMatrix(fila, ColArticulos::AuxNroSerie);
    // Later rows lose their first character, the leading pipe, because the text so far already
    // ends in one: |A| and |B| make |A|B|, without an empty element between them.
    LotesEnGrid += primero ? lotes : lotes.mid(1);
    CantidadesEnGrid += primero ? cantidades : cantidades.mid(1);
    primero = false;
  }
}

// The same exchange for positions and lots: zero clears both answers, otherwise the dialog is
// filled, shown and read back in steps. The deposit is passed on as received, with no default
// filled in.
void ClsCmnCptes::PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad,
                                   const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt,
                                   QString& PosicionNVO, QString& LoteNvo, bool Posicion, bool Lote) {
  if (Cantidad == 0) {
    PosicionNVO.clear();
    LoteNvo.clear();
    return;
  }
  std::unique_ptr<DialogoLotePosicion> d;
  const auto dlg = [&]() -> DialogoLotePosicion& { return Dialogo(d, "FrmLoteyPosicion"); };
  Pasos("PidePosicionLote", {[&] {
                               d = ServiciosStock::Actual().NuevoLotePosicion();
                               auto& f = dlg();
                               f.Cantidad1 = Cantidad;
                               // Either earlier list is enough to open the dialog as a
                               // consultation of what was already chosen.
                               f.EsConsultaDePosicionLote = !PosicionAnt.isEmpty() || !LoteAnt.isEmpty();
                               f.EsPosicion = Posicion;
                               f.EsLote = Lote;
                               f.IUNIDAD = IdUnidad;
                               f.Articulo = Articulo;
                               f.Deposito = Deposito;
                               f.PosicionesAnteriores = PosicionAnt;
                               f.LotesAnteriores = LoteAnt;
                               return true;
                             },
                             [&] {
                               auto& f = dlg();
                               // Loading and showing share one step here, so a failed load also
                               // keeps the dialog from being shown; in PideSerieLote they are
                               // separate steps.
                               f.CargaDatos();
                               f.lblArticulo = Articulo;
                               f.MostrarModal();
                               return true;
                             },
                             [&] {
                               auto& f = dlg();
                               // Both answers are replaced together, and only in this last step.
                               PosicionNVO = vb::Trim(f.Posiciones);
                               LoteNvo = vb::Trim(f.Lotes);
                               return true;
                             }});
}

}  // namespace voucher
