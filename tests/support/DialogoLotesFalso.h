#pragma once
// A stand-in of the lot and series pick window (FrmCargaLotesySeries, the stock traceability's
// window, voucher/engine/ServiciosStock.h): each request of the voucher engine gets a fresh one,
// which records what it was given when it is shown or accepted unseen and answers the lists a
// case scripts. RegistraDialogoLotes puts its factory in the stock side's slot (the
// workstation's reset takes it away).
#include <QString>
#include <memory>
#include <vector>

#include "voucher/engine/ServiciosStock.h"

namespace qxtest {

struct GuionLotes {
  // The answer: the lot list and the series (or paired quantity) list; a quantity below 0
  // leaves the one the request gave.
  QString lotes, series;
  double cantidad = -1;
  // What each request put in the window, as it stood when shown (or accepted unseen).
  struct Pedido {
    bool mostrado = false;
    QString Articulo, Deposito, lblArticulo, Lotes, Series, LotesExistentes, SeriesExistentes, SeriesAnteriores,
        LotesAnteriores;
    double Cantidad = 0;
    bool EsLote = false, EsSerie = false, EsTalle = false, EsConsultaDeSerieLote = false, cargado = false;
  };
  std::vector<Pedido> pedidos;
};

class DialogoLotesFalso : public voucher::DialogoLotesSeries {
 public:
  explicit DialogoLotesFalso(std::shared_ptr<GuionLotes> guion) : guion_(std::move(guion)) {}
  void CargaDatos() override { cargado_ = true; }
  void MostrarModal() override { Responde(true); }
  void CmdAceptar_Click() override { Responde(false); }

 private:
  void Responde(bool mostrado) {
    GuionLotes::Pedido p;
    p.mostrado = mostrado;
    p.Articulo = Articulo;
    p.Deposito = Deposito;
    p.lblArticulo = lblArticulo;
    p.Lotes = Lotes;
    p.Series = Series;
    p.LotesExistentes = LotesExistentes;
    p.SeriesExistentes = SeriesExistentes;
    p.SeriesAnteriores = SeriesAnteriores;
    p.LotesAnteriores = LotesAnteriores;
    p.Cantidad = Cantidad;
    p.EsLote = EsLote;
    p.EsSerie = EsSerie;
    p.EsTalle = EsTalle;
    p.EsConsultaDeSerieLote = EsConsultaDeSerieLote;
    p.cargado = cargado_;
    guion_->pedidos.push_back(p);
    Lotes = guion_->lotes;
    Series = guion_->series;
    if (guion_->cantidad >= 0) Cantidad = guion_->cantidad;
  }

  std::shared_ptr<GuionLotes> guion_;
  bool cargado_ = false;
};

inline std::shared_ptr<GuionLotes> RegistraDialogoLotes() {
  auto guion = std::make_shared<GuionLotes>();
  voucher::ServiciosStock::Actual().fabricaLotesSeries = [guion] { return std::make_unique<DialogoLotesFalso>(guion); };
  return guion;
}

}  // namespace qxtest
