// The result list of the article lookup, whole, on each engine: the searches of the window (the
// rubro and family trees, the quick search, the bar code, a repeated search with a picked
// article) in a price list and without one, in a price class and at cost, on the demo company and
// on the demo with 1,500 articles more, priced in list 1 and kept in two deposits, so that a
// search lists the first 1,000 of them. The column titles and every cell of every row in the
// list's order (with a mark for the bold rows of picked articles) are compared with the record of
// the same searches kept beside this test (consulta_lista_<engine>.txt, consulta_lista_masiva_<engine>.txt).
// QX_GRABA_CONSULTA_LISTA=1 writes the record anew instead.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <utility>
#include <vector>

#include "articles/Articulos.h"
#include "articles/ConsultaAbierta.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "platform/ui/widgets/ListView.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

constexpr int kMasivos = 1500;

// The list as it is shown: the search's name, the titles, then one line per row.
QStringList Volcado(const QString& nombre, const ui::ListView& l) {
  QStringList r{QStringLiteral("== ") + nombre};
  QStringList titulos;
  for (int c = 1; c <= l.CantidadColumnas(); ++c) titulos << l.TextoColumna(c);
  r << titulos.join(QLatin1Char('|'));
  for (int f = 1; f <= l.CantidadFilas(); ++f) {
    QStringList celdas;
    for (int c = 1; c <= l.CantidadColumnas(); ++c) celdas << l.Celda(f, c);
    r << (l.topLevelItem(f - 1)->font(1).bold() ? QStringLiteral("B\t") : QStringLiteral("-\t")) + celdas.join(QLatin1Char('\t'));
  }
  return r;
}

// The demo company.
class ListaConsulta : public articulostest::ConsultaAbierta {
 protected:
  // PostgreSQL orders the rows of a search without an order as its plan reads them: the plan is
  // made on statistics gathered whole, so that it does not depend on whether the server's own
  // analysis has passed yet.
  void Filas() override {
    if (base->pg()) {
      ASSERT_TRUE(base->pg()->exec(QStringLiteral("ANALYZE")));
    }
  }
  QString Registro() const {
    return qxtest::SourceDir() + QStringLiteral("/tests/articles/consulta_lista_") +
           (masivos ? QStringLiteral("masiva_") : QString()) +
           (GetParam() == qxtest::Motor::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql")) + QStringLiteral(".txt");
  }
  // The searches of the record, each list dumped after it.
  QStringList Busquedas() {
    QStringList v;
    const auto lista = [&](const char* l, const char* clase) {
      c->TXTFIELDS[7]->setText(QString::fromLatin1(l));
      c->TXTFIELDS[3]->setText(QString::fromLatin1(clase));
    };
    const auto rapida = [&](const char* texto) {
      c->TxtBusqueda->setText(QString::fromLatin1(texto));
      c->CmdAceptarBusqueda_Click();
    };
    EXPECT_NE(Abre(), nullptr);
    if (!c) return v;
    if (masivos) {
      lista("1", "1");
      rapida("ARTICULO");
      v << Volcado(QStringLiteral("quick search ARTICULO, list 1, class 1"), *c->ListView1);
      lista("", "2");
      c->TreeView1_NodeClick(QStringLiteral("D|"));
      v << Volcado(QStringLiteral("rubro tree, every article, no list, class 2"), *c->ListView1);
      lista("1", "0");
      c->TreeView2_NodeClick(QStringLiteral("A3501"));
      v << Volcado(QStringLiteral("family tree 3501, list 1, at cost"), *c->ListView1);
      return v;
    }
    const struct {
      const char* nombre;
      const char* lista;
      const char* clase;
      const char* arbol;  // "D|..." the rubro tree, "A..." the family tree, else a quick search
    } casos[] = {{"every article, list 1, class 1", "1", "1", "D|"},
                 {"every article, list 1, class 2", "1", "2", "D|"},
                 {"every article, no list, class 1", "", "1", "A"},
                 {"every article, no list, at cost", "", "0", "D|"},
                 {"every article, list 1, class 9", "1", "9", "A"},
                 {"rubro 3501", "1", "1", "D|3501|"},
                 {"rubro 3501 marca 3501", "1", "1", "D|3501|3501|"},
                 {"rubro 3502 without marca", "", "1", "D|3502|NULL|"},
                 {"family 35", "1", "3", "A35"},
                 {"quick search tornillo", "1", "1", "tornillo"},
                 {"quick search a, no list", "", "1", "a"}};
    for (const auto& k : casos) {
      lista(k.lista, k.clase);
      const QString arbol = QString::fromLatin1(k.arbol);
      if (arbol.startsWith(QLatin1String("D|"))) {
        c->TreeView1_NodeClick(arbol);
      } else if (arbol.startsWith(QLatin1Char('A'))) {
        c->TreeView2_NodeClick(arbol);
      } else {
        rapida(k.arbol);
      }
      v << Volcado(QString::fromLatin1(k.nombre), *c->ListView1);
    }
    lista("1", "1");
    c->TxtBarCode->setText(QStringLiteral("7790000035015"));
    c->TxtBarCode_KeyPress(13);
    v << Volcado(QStringLiteral("bar code 7790000035015"), *c->ListView1);
    // Two picked articles, one of them twice, and the last search again.
    c->TreeView1_NodeClick(QStringLiteral("D|"));
    c->TxtCantidad->setText(QStringLiteral("2"));
    c->Insertar(QStringLiteral("3501"), false);
    c->TxtCantidad->setText(QStringLiteral("3"));
    c->Insertar(QStringLiteral("12345"), false);
    c->TxtCantidad->setText(QStringLiteral("4"));
    c->Insertar(QStringLiteral("3501"), false);
    c->cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
    v << Volcado(QStringLiteral("the last search again with picked articles"), *c->ListView1);
    return v;
  }
  void Compara() {
    const QStringList volcado = Busquedas();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Mensajes(), "") << "the searches tell nothing";
    const QString nombre = Registro();
    if (qEnvironmentVariableIntValue("QX_GRABA_CONSULTA_LISTA") == 1) {
      QFile f(nombre);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write((volcado.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
      GTEST_SKIP() << "record written: " << nombre.toStdString();
    }
    QFile f(nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(volcado.size(), esperado.size());
    if (masivos && GetParam() == qxtest::Motor::PostgreSQL) {
      ComparaPorArticulo(volcado, esperado);
      return;
    }
    for (qsizetype i = 0; i < std::min(esperado.size(), volcado.size()); ++i) {
      ASSERT_EQ(volcado.at(i).toStdString(), esperado.at(i).toStdString()) << "line " << i + 1;
    }
  }

  // A search that finds more articles than the list shows has no order of its own: PostgreSQL
  // picks its first 1,000 as its plan reads them, which the same statistics do not always make
  // the same. Each search's name, titles and number of rows are compared, and every row listed
  // that the record holds too must show what the record shows of that article.
  static void ComparaPorArticulo(const QStringList& volcado, const QStringList& esperado) {
    const auto busquedas = [](const QStringList& lineas) {
      std::vector<std::pair<QStringList, QHash<QString, QString>>> r;  // name and titles; rows by code
      for (const QString& l : lineas) {
        if (l.startsWith(QLatin1String("== "))) {
          r.push_back({{l}, {}});
        } else if (!r.empty() && r.back().first.size() == 1) {
          r.back().first << l;
        } else if (!r.empty()) {
          r.back().second.insert(l.section(QLatin1Char('\t'), 1, 1), l);
        }
      }
      return r;
    };
    const auto hay = busquedas(volcado);
    const auto habia = busquedas(esperado);
    ASSERT_EQ(hay.size(), habia.size());
    for (size_t b = 0; b < hay.size(); ++b) {
      SCOPED_TRACE(habia[b].first.value(0).toStdString());
      EXPECT_EQ(hay[b].first, habia[b].first);
      EXPECT_EQ(hay[b].second.size(), habia[b].second.size());
      int comunes = 0;
      for (auto it = hay[b].second.cbegin(); it != hay[b].second.cend(); ++it) {
        const auto e = habia[b].second.constFind(it.key());
        if (e == habia[b].second.cend()) continue;
        ++comunes;
        EXPECT_EQ(it.value().toStdString(), e.value().toStdString());
      }
      EXPECT_GT(comunes, 0) << "no article of the record is listed";
    }
  }

  bool masivos = false;
};

// The demo with 1,500 articles more in two rubros, marcas and families, each priced in list 1
// and kept in two deposits (some with a fraction).
class ListaConsultaMasiva : public ListaConsulta {
 protected:
  void Filas() override {
    masivos = true;
    for (int desde = 1; desde <= kMasivos; desde += 500) {
      QStringList art, pre, stk;
      for (int i = desde; i < desde + 500 && i <= kMasivos; ++i) {
        const QString codigo = QStringLiteral("'%1'").arg(100000 + i, 25);
        art << QStringLiteral("(%1, 'ARTICULO %2 DE PRUEBA', 'CAJA', '%3', '%4', '%4', '   1', 0, 0, 0, %5, %6, %7)")
                   .arg(codigo)
                   .arg((i * 7919) % 100000, 6, 10, QLatin1Char('0'))
                   .arg(i % 2 ? QStringLiteral("3501") : QStringLiteral("350101"))
                   .arg(i % 2 ? QStringLiteral("3501") : QStringLiteral("3502"))
                   .arg(100 + i % 1000)
                   .arg(80 + i % 500)
                   .arg(i % 3 ? QStringLiteral("NULL") : QString::number(120 + i % 700));
        pre << QStringLiteral("('   1', %1, %2, %2, %3)").arg(codigo).arg(110 + i % 1000).arg(i % 2);
        stk << QStringLiteral("(%1, '   1', %2, 0), (%1, '3501', %3, 0)")
                   .arg(codigo)
                   .arg(i % 40)
                   .arg(i % 7 ? QStringLiteral("3") : QStringLiteral("2.75"));
      }
      base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRESENTACION, IDFAMILIA, IDRUBRO, IDTIPO, "
                                    "IDUNIDAD, SUSPENDIDO, SUSPENDIDOV, SUSPENDIDOC, PRECIO, COSTO, PRECIO2) VALUES ") +
                     art.join(QLatin1Char(',')));
      base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, PRECIO1, CONIVA) VALUES ") +
                     pre.join(QLatin1Char(',')));
      base->Ejecutar(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ") +
                     stk.join(QLatin1Char(',')));
    }
    ListaConsulta::Filas();
  }
};

TEST_P(ListaConsulta, EverySearchOfTheDemoListsTheRowsOfItsRecord) { Compara(); }

TEST_P(ListaConsultaMasiva, SearchesOverManyArticlesListTheRowsOfTheirRecord) { Compara(); }

INSTANTIATE_TEST_SUITE_P(Motores, ListaConsulta, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, ListaConsultaMasiva, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
