#!/usr/bin/env python3
"""Draws one step that kelvo export-vtk wrote, warped as ParaView's Warp By
Vector filter does it: the frames bent by the point data Displacement times SCALE,
coloured by its size (the model's length unit), over the undeformed model
in grey. Needs a display: run it under xvfb-run.

usage: vtk-picture.py STEP.vtu SCALE OUT.png
"""
import sys

import vtk


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    path, scale, out = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    reader = vtk.vtkXMLUnstructuredGridReader()
    reader.SetFileName(path)
    reader.Update()
    grid = reader.GetOutput()
    grid.GetPointData().SetActiveVectors("Displacement")

    warp = vtk.vtkWarpVector()
    warp.SetInputData(grid)
    warp.SetScaleFactor(scale)
    size = vtk.vtkArrayCalculator()
    size.SetInputConnection(warp.GetOutputPort())
    size.AddVectorArrayName("Displacement")
    size.SetFunction("mag(Displacement)")
    size.SetResultArrayName("|Displacement|")
    size.Update()
    low, high = size.GetOutput().GetPointData().GetArray("|Displacement|").GetRange()

    bent = vtk.vtkDataSetMapper()
    bent.SetInputConnection(size.GetOutputPort())
    bent.SetScalarModeToUsePointFieldData()
    bent.SelectColorArray("|Displacement|")
    bent.SetScalarRange(low, high)
    table = vtk.vtkLookupTable()
    table.SetHueRange(0.667, 0.0)
    table.Build()
    bent.SetLookupTable(table)
    bentActor = vtk.vtkActor()
    bentActor.SetMapper(bent)
    bentActor.GetProperty().SetLineWidth(3)

    plain = vtk.vtkDataSetMapper()
    plain.SetInputData(grid)
    plain.ScalarVisibilityOff()
    plainActor = vtk.vtkActor()
    plainActor.SetMapper(plain)
    plainActor.GetProperty().SetColor(0.7, 0.7, 0.7)

    bar = vtk.vtkScalarBarActor()
    bar.SetLookupTable(table)
    bar.SetTitle("|U| (mm)")
    bar.SetNumberOfLabels(3)
    bar.SetPosition(0.1, 0.25)
    bar.SetWidth(0.7)
    bar.SetHeight(0.5)
    bar.SetUnconstrainedFontSize(True)
    for text in (bar.GetTitleTextProperty(), bar.GetLabelTextProperty()):
        text.SetColor(0.1, 0.1, 0.1)
        text.ItalicOff()
        text.ShadowOff()
        text.SetFontSize(13)

    renderer = vtk.vtkRenderer()
    renderer.SetBackground(1, 1, 1)
    renderer.AddActor(plainActor)
    renderer.AddActor(bentActor)
    legend = vtk.vtkRenderer()
    legend.SetViewport(0.86, 0, 1, 1)
    legend.SetBackground(1, 1, 1)
    legend.AddActor2D(bar)
    camera = renderer.GetActiveCamera()
    camera.SetViewUp(0, 0, 1)
    camera.SetPosition(1, -1.6, 0.9)
    camera.SetFocalPoint(0, 0, 0)
    renderer.ResetCamera()
    renderer.SetViewport(0, 0, 0.86, 1)
    camera.Zoom(1.25)

    window = vtk.vtkRenderWindow()
    window.SetOffScreenRendering(1)
    window.SetSize(640, 480)
    window.AddRenderer(renderer)
    window.AddRenderer(legend)
    window.Render()
    grab = vtk.vtkWindowToImageFilter()
    grab.SetInput(window)
    grab.Update()
    writer = vtk.vtkPNGWriter()
    writer.SetFileName(out)
    writer.SetInputConnection(grab.GetOutputPort())
    writer.Write()


if __name__ == "__main__":
    main()
