-- The balances brought in step with the movements: each article and deposit holds what its
-- movements add up to (base quantity: CANTIDADUD, else CANTIDAD; kilos: CANT_KG). The suite's SQL,
-- translated for the engine.
DELETE FROM STK_SALDOS;
INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG)
  SELECT IDARTICULO, IDDEPOSITO, SUM(ISNULL(CANTIDADUD, ISNULL(CANTIDAD, 0))), SUM(ISNULL(CANT_KG, 0))
  FROM V_MV_STOCK
  WHERE IDDEPOSITO IS NOT NULL
  GROUP BY IDARTICULO, IDDEPOSITO;
