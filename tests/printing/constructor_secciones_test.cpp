// The sections of the demo's vouchers in their printed order, each opened by its heading block
// of the size asked for: the electronic invoice (tasks with a rich-text description, articles
// from lots and an import dispatch with the batch summary, other concepts, then the footer) and
// the retail delivery note made from an order, with the order's lines still to prepare.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConstructorDemo.h"

namespace {

using qxtest::ConstructorDemo;
using qxtest::FilaImpresion;

// A row expected in its place: its kind and what tells it (the heading's title, the task or
// article code, the concept's text); `cantidad` the ordered quantity of a pending line.
struct Esperada {
  QString tipo, dato;
  double cantidad = 0;
};

// The heading block of a section: `lineas` rows (at least one), the title at lineas / 2.
void Bloque(std::vector<Esperada>& filas, int lineas, const char* titulo) {
  int i = 0;
  do {
    if (i == lineas / 2) {
      filas.push_back({QStringLiteral("M"), QString::fromLatin1(titulo)});
    } else {
      filas.push_back({QStringLiteral("3"), QString()});
    }
  } while (++i < lineas);
}

QString Dato(const FilaImpresion& f) {
  if (f.tipo == QLatin1String("M") || f.tipo == QLatin1String("ZZ") || f.tipo == QLatin1String("XX")) return f.seccion;
  if (f.tipo == QLatin1String("OC")) return f.columna2;
  if (f.tipo.isEmpty()) return f.pie.isEmpty() ? QStringLiteral("<encabezado>") : QStringLiteral("<pie>");
  return f.columna1;
}

std::string Lista(const std::vector<FilaImpresion>& filas) {
  std::string s;
  for (const FilaImpresion& f : filas) s += "\n  [" + f.tipo.toStdString() + "] " + Dato(f).toStdString();
  return s;
}

class SeccionesDemo : public ConstructorDemo {
 protected:
  void SetUp() override {
    ConstructorDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"RETAIL", "SI"}}));
  }
  // The voucher's rows against the expected ones, in ID order (the batch summary checked for the
  // batches it lists).
  void Compara(const char* tc, const char* id, const std::vector<Esperada>& esperadas) {
    const std::vector<FilaImpresion> filas = Filas(tc, id);
    ASSERT_EQ(filas.size(), esperadas.size()) << Lista(filas);
    for (size_t i = 0; i < filas.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(filas[i].tipo.toStdString(), esperadas[i].tipo.toStdString()) << Lista(filas);
      if (esperadas[i].tipo == QLatin1String("ZZ")) {
        EXPECT_TRUE(filas[i].seccion.contains(QLatin1String("GEL-A")) &&
                    filas[i].seccion.contains(QLatin1String("L-2024-001")))
            << filas[i].seccion.toStdString();
      } else {
        EXPECT_EQ(Dato(filas[i]).toStdString(), esperadas[i].dato.toStdString()) << Lista(filas);
      }
      if (esperadas[i].cantidad > 0) {
        EXPECT_DOUBLE_EQ(filas[i].cantidadOrigen, esperadas[i].cantidad);
      }
      EXPECT_EQ(filas[i].idcomplemento, QStringLiteral("0"));
    }
  }
};

TEST_P(SeccionesDemo, EverySectionInItsPlaceWithItsHeadingBlock) {
  for (const int lineas : {3, 1, 4}) {
    SCOPED_TRACE(lineas);
    ASSERT_NO_FATAL_FAILURE(Genera("FC", "001000000001A", lineas));
    std::vector<Esperada> factura{{QString(), QStringLiteral("<encabezado>")}};
    Bloque(factura, lineas, "Detalles de Tareas Realizadas");
    factura.push_back({QStringLiteral("TA"), QStringLiteral("1")});
    factura.push_back({QStringLiteral("TA"), QStringLiteral("1")});  // its rich-text description
    Bloque(factura, lineas, "Insumos - Materiales Utilizados - Productos");
    factura.push_back({QStringLiteral("IN"), QStringLiteral("1")});
    factura.push_back({QStringLiteral("IN"), QStringLiteral("31")});
    factura.push_back({QStringLiteral("IN"), QStringLiteral("31")});
    factura.push_back({QStringLiteral("ZZ"), QString()});
    Bloque(factura, lineas, "Otros Conceptos - Observaciones - Comentarios");
    factura.push_back({QStringLiteral("OC"), QStringLiteral("FLETE A DOMICILIO")});
    factura.push_back({QStringLiteral("OC"), QStringLiteral("GARANTIA DEL SERVICIO: 6 MESES")});
    factura.push_back({QString(), QStringLiteral("<pie>")});
    ASSERT_NO_FATAL_FAILURE(Compara("FC", "001000000001A", factura));
    // The line of the import dispatch prints its customs office beside the batch.
    const std::vector<FilaImpresion> filas = Filas("FC", "001000000001A");
    const auto despacho = std::find_if(filas.rbegin(), filas.rend(), [](const FilaImpresion& f) {
      return f.tipo == QLatin1String("IN") && f.columna1 == QLatin1String("31");
    });
    ASSERT_NE(despacho, filas.rend());
    EXPECT_TRUE(despacho->columna8.contains(QLatin1String("L-2024-001")) && despacho->columna8.contains(QLatin1String("ANMAT")))
        << despacho->columna8.toStdString();

    // The retail delivery note: its own line, then the order's lines still to prepare, each with
    // its ordered quantity.
    ASSERT_NO_FATAL_FAILURE(Genera("RM", "000100000021R", lineas));
    std::vector<Esperada> remito{{QString(), QStringLiteral("<encabezado>")}};
    Bloque(remito, lineas, "Insumos - Materiales Utilizados - Productos");
    remito.push_back({QStringLiteral("IN"), QStringLiteral("6")});
    Bloque(remito, lineas, "Insumos - Materiales Utilizados - Productos (Sin Preparacion)");
    remito.push_back({QStringLiteral("IN"), QStringLiteral("6"), 5});
    remito.push_back({QStringLiteral("IN"), QStringLiteral("9"), 4});
    ASSERT_NO_FATAL_FAILURE(Compara("RM", "000100000021R", remito));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, SeccionesDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
