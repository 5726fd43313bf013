// The printed braiding plan: a header with the design's data, the colours, then every change in
// braiding order with a box to tick as it is made; as many pages as it takes, each numbered.
#pragma once

#include <QByteArray>
#include <QPageSize>

#include "model/braiding_plan.h"

class QPagedPaintDevice;

// Lays the plan out on the device's pages; the device's page size and margins are kept. Returns
// the number of pages, 0 when the device could not be drawn on.
int PrintPlan(const TBraidingPlan& plan, QPagedPaintDevice& device,
              text_format::TUnits units = text_format::TUnits::Inches);

// The plan as the bytes of a PDF on paper with half-inch margins; empty when it cannot be drawn.
QByteArray PlanPdf(const TBraidingPlan& plan, const QPageSize& paper,
                   text_format::TUnits units = text_format::TUnits::Inches);
