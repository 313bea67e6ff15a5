.pragma library

// Population statistics of a list of numbers.

function getArithmeticMean(values) {
    var sum = 0
    for (var i = 0; i < values.length; ++i)
        sum += values[i]
    return sum / values.length
}

function getStandardDeviation(values) {
    var mean = getArithmeticMean(values)
    var sum = 0
    for (var i = 0; i < values.length; ++i)
        sum += (values[i] - mean) * (values[i] - mean)
    return Math.sqrt(sum / values.length)
}

// Sorts the list in place.
function getMedian(values) {
    values.sort(function (a, b) { return a - b })
    return values[Math.floor(values.length / 2)]
}
