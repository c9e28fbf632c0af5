#pragma once
// The material and labour amounts of a construction-work budget: after a budget ("PR") of a firm
// that works with progress certificates is saved, every line's two amounts (espesor: materials,
// from the article's precio8; ancho: labour, from precio7) take the article's current prices.
#include <QString>

namespace ModConstructora {

// With Preguntar the operator is asked first (No: nothing changes). Lines whose article is gone,
// or a null price, get 0. A failing update is shown in a box titled "Aviso".
void ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar = false);

}  // namespace ModConstructora
