// The requests of lots, series, variants and positions of an article line through the pick
// dialogs of the stock traceability subsystem (ServiciosStock.h).
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosStock.h"

namespace voucher {

namespace {

// Runs the steps under the routine's handler; the dialog is released at the end either way.
void Pasos(const char* rutina, const std::vector<data::Paso>& pasos) {
  data::CorrerPasos(pasos, interno::ManejadorDb(QString::fromLatin1(rutina)));
}

}  // namespace

void ClsCmnCptes::PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                                const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote,
                                bool Talle) {
  if (Cantidad == 0) {
    SerieNvo.clear();
    LoteNvo.clear();
    return;
  }
  std::unique_ptr<DialogoLotesSeries> d;
  Pasos("PideSerieLote", {[&] {
                            d = ServiciosStock::Actual().NuevoLotesSeries();
                            d->Cantidad = Cantidad;
                            d->EsSerie = Serie;
                            d->EsLote = Lote;
                            d->EsTalle = Talle;
                            d->Articulo = Articulo;
                            d->SeriesAnteriores = SerieAnt;
                            d->LotesAnteriores = LoteAnt;
                            return true;
                          },
                          [&] {
                            d->CargaDatos();
                            d->lblArticulo = Articulo;
                            return true;
                          },
                          [&] {
                            d->MostrarModal();
                            return true;
                          },
                          [&] {
                            SerieNvo = vb::Trim(d->Series);
                            LoteNvo = vb::Trim(d->Lotes);
                            return true;
                          }});
}

void ClsCmnCptes::PideSerieLote_Salidas(ui::FlexGrid& Grilla, const QString& Articulo, const QString& Descripcion,
                                        double& Cantidad, const QString& SeriesLoteAnt, const QString& CantidadANT,
                                        QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie,
                                        bool Talle, QString& Deposito, bool MostrarForm) {
  std::unique_ptr<DialogoLotesSeries> d;
  Pasos("PideSerieLote_Salidas",
        {[&] {
           if (Deposito.isEmpty()) Deposito = interno::Cfg(QStringLiteral("DepositoDefault"));
           return Cantidad != 0;
         },
         [&] {
           d = ServiciosStock::Actual().NuevoLotesSeries();
           d->Cantidad = Cantidad;
           d->Articulo = Articulo;
           d->EsConsultaDeSerieLote = true;
           d->EsLote = Lote;
           d->EsSerie = Serie;
           d->EsTalle = Talle;
           d->Deposito = util::CodigoSQL(vb::Trim(Deposito), 4);
           d->Lotes = SeriesLoteAnt;
           d->Series = CantidadANT;
           return true;
         },
         [&] {
           QString lotes, cantidades;
           CuentaLotesEnGrilla(Grilla, Articulo, lotes, cantidades);
           d->LotesExistentes = lotes;
           d->SeriesExistentes = cantidades;
           return true;
         },
         [&] {
           d->CargaDatos();
           d->lblArticulo = Articulo + QStringLiteral(" - ") + Descripcion;
           d->MostrarForm = MostrarForm;
           return true;
         },
         [&] {
           if (MostrarForm) {
             d->MostrarModal();
           } else {
             d->CmdAceptar_Click();
           }
           return true;
         },
         [&] {
           SeriesLoteNvo = d->Lotes;
           CantidadesNvo = d->Series;
           Cantidad = d->Cantidad;
           return true;
         }});
}

void ClsCmnCptes::CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                                      QString& CantidadesEnGrid) {
  LotesEnGrid.clear();
  CantidadesEnGrid.clear();
  bool primero = true;
  for (int fila = 1; fila < Grilla.Rows(); ++fila) {
    if (!interno::Iguales(Grilla.TextMatrix(fila, ColArticulos::Codigo), Articulo)) continue;
    const QString lotes = Grilla.TextMatrix(fila, ColArticulos::AuxNroLote);
    const QString cantidades = Grilla.TextMatrix(fila, ColArticulos::AuxNroSerie);
    LotesEnGrid += primero ? lotes : lotes.mid(1);
    CantidadesEnGrid += primero ? cantidades : cantidades.mid(1);
    primero = false;
  }
}

void ClsCmnCptes::PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad,
                                   const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt,
                                   QString& PosicionNVO, QString& LoteNvo, bool Posicion, bool Lote) {
  if (Cantidad == 0) {
    PosicionNVO.clear();
    LoteNvo.clear();
    return;
  }
  std::unique_ptr<DialogoLotePosicion> d;
  Pasos("PidePosicionLote", {[&] {
                               d = ServiciosStock::Actual().NuevoLotePosicion();
                               d->Cantidad1 = Cantidad;
                               d->EsConsultaDePosicionLote = !PosicionAnt.isEmpty() || !LoteAnt.isEmpty();
                               d->EsPosicion = Posicion;
                               d->EsLote = Lote;
                               d->IUNIDAD = IdUnidad;
                               d->Articulo = Articulo;
                               d->Deposito = Deposito;
                               d->PosicionesAnteriores = PosicionAnt;
                               d->LotesAnteriores = LoteAnt;
                               return true;
                             },
                             [&] {
                               d->CargaDatos();
                               d->lblArticulo = Articulo;
                               d->MostrarModal();
                               return true;
                             },
                             [&] {
                               PosicionNVO = vb::Trim(d->Posiciones);
                               LoteNvo = vb::Trim(d->Lotes);
                               return true;
                             }});
}

}  // namespace voucher
