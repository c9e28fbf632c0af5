#pragma once
// The fixture of the article lookup's window tests: the demo voucher of CargaDemo with the real
// lookup window in the counter's slot, opened from the voucher's menu entry with the voucher's
// list, class and sale condition, and the helpers that drive it as the operator does.
#include <QApplication>
#include <QStringList>

#include "articles/widgets/ConsultaArticulosVentana.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/VentanaDemo.h"

namespace articulostest {

class ConsultaAbierta : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    voucher::ServiciosMostrador::Instalar(&consulta);
  }
  void TearDown() override {
    voucher::ServiciosMostrador::Instalar(nullptr);
    CargaDemo::TearDown();
  }
  // The voucher's menu entry with its list, class and condition boxes.
  articles::FrmConsArticulos* Abre(const char* lista = "1", const char* clase = "1", const char* condicion = "3501") {
    w->PoneCampo(QStringLiteral("IDLISTA"), QString::fromLatin1(lista));
    w->PoneCampo(QStringLiteral("CLASEPR"), QString::fromLatin1(clase));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QString::fromLatin1(condicion));
    w->MnuInsertarBorrador_Click();
    QApplication::processEvents();
    c = consulta.Abierta();
    return c;
  }
  void Foco(QWidget* destino) {
    QApplication::setActiveWindow(c);
    destino->setFocus();
    QApplication::processEvents();
  }
  // Text typed into a box and Enter.
  void EscribeEn(QWidget* destino, const QString& texto) {
    Foco(destino);
    Escribe(texto);
  }
  // The listed codes, in the list's order.
  QStringList Codigos() const {
    QStringList r;
    for (int f = 1; f <= c->ListView1->CantidadFilas(); ++f) r << c->ListView1->Texto(f);
    return r;
  }
  // The listed codes, sorted (the search reads them in the engine's order).
  QStringList Ordenados() const {
    QStringList r = Codigos();
    r.sort();
    return r;
  }
  int FilaDe(const QString& codigo) const { return Codigos().indexOf(codigo) + 1; }

  articles::ConsultaArticulosVentana consulta;
  articles::FrmConsArticulos* c = nullptr;
};

}  // namespace articulostest
